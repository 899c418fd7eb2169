#include "vm/Opcode.h"

#include <array>

namespace tavix::vm {
namespace {

struct OpcodeInfo {
  Opcode opcode;
  std::string_view test;
  int removed;
};

constexpr std::array kOpcodes = {
#define TAVIX_OPCODE_INFO(name, test, removed, kind) OpcodeInfo{Opcode::name, test, removed},
    TAVIX_OPCODES(TAVIX_OPCODE_INFO)
#undef TAVIX_OPCODE_INFO
};

}  // namespace

Opcode RecognizeOpcode(std::string_view line) {
  if (line.empty() || line[0] < 'A' || line[0] > 'Z') return Opcode::None;
  for (const OpcodeInfo& info : kOpcodes) {
    if (line.starts_with(info.test)) return info.opcode;
  }
  return Opcode::None;
}

int RemovedCharacters(Opcode opcode) {
  // The enum lists the words in table order after None.
  if (opcode == Opcode::None || opcode == Opcode::End) return 0;
  return kOpcodes[static_cast<size_t>(opcode) - 1].removed;
}

}  // namespace tavix::vm
