// The loaded program: its lines, the opcode word of each line recognised once at load
// time, and an index that finds the first line equal to a label operand.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/LineList.h"
#include "vm/Opcode.h"

namespace tavix::vm {

class Program {
 public:
  explicit Program(LineList lines);

  int Count() const { return lines_.Count(); }
  const std::string& Line(int index) const { return lines_.Get(index); }
  Opcode OpcodeAt(int index) const { return opcodes_[static_cast<size_t>(index)]; }

  // NEW turns its own line into an empty, ignored line.
  void EmptyLine(int index);

  // Index of the first line equal to text, byte for byte, or nothing.
  std::optional<int32_t> FindLine(const std::string& text);

 private:
  // Indices of the lines that were loaded with one text, ascending; lines emptied by NEW
  // are dropped from the front lazily, when a search meets them.
  struct Occurrences {
    std::vector<int32_t> indices;
    size_t head = 0;
  };

  LineList lines_;
  std::vector<Opcode> opcodes_;
  std::unordered_map<std::string, Occurrences> index_;
  std::set<int32_t> emptied_;  // lines emptied by NEW, which now equal ""
};

}  // namespace tavix::vm
