// The compiler name table: the source name of every variable id and the next free id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/HexText.h"
#include "ide/compiler/SlotNames.h"

namespace tavix::compiler {

constexpr int32_t kVariableSlots = 262144;  // ids 0 to 262143, as many as the machine's variables
constexpr int32_t kFirstVariableId = 20;    // ids below 20 are never handed out

struct NameTable {
  SlotNames VarNames{kVariableSlots};
  int32_t VarCount = kFirstVariableId;  // the next free id

  // The highest slot up to VarCount that holds name (for the empty name: the highest
  // slot without a name).
  std::optional<int32_t> Find(std::string_view name) const { return VarNames.Highest(name, VarCount); }
};

// "$" and the id as hexadecimal text of at least two digits: id 20 is "$14".
inline void AppendVariableReference(std::string& out, int32_t id) {
  out += '$';
  AppendHexText(out, static_cast<uint32_t>(id), 2);
}

inline std::string VariableReference(int32_t id) {
  std::string reference;
  AppendVariableReference(reference, id);
  return reference;
}

}  // namespace tavix::compiler
