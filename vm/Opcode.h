// Opcode words recognised once per line, when the program is loaded.
#pragma once

#include <string_view>

#include "vm/OpcodeTable.h"

namespace tavix::vm {

enum class Opcode : unsigned char {
  None,  // an ignored line: empty, a label, or anything that begins with no opcode word
#define TAVIX_OPCODE_ENUM(name, test, removed, kind) name,
  TAVIX_OPCODES(TAVIX_OPCODE_ENUM)
#undef TAVIX_OPCODE_ENUM
  End,  // no line: the record after the last line, where the end of program runs
};

// The opcode word that a line begins with, testing the words in table order.
Opcode RecognizeOpcode(std::string_view line);

// Characters removed from the front of the line before the operands are read.
int RemovedCharacters(Opcode opcode);

}  // namespace tavix::vm
