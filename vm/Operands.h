// Reading the operands of an instruction line. The loader reads every line once into its
// record (DecodeLine); what only the run can judge (a variable's value, an index sum, the
// range of an id) is left to OperandValues.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vm/Instruction.h"

namespace tavix::vm {

// The program's tables that records point into: the parts of indexed references, and the
// texts whose reading failed (raised as "'%s' is not a valid integer value").
struct OperandTables {
  std::vector<IndexedReference> indexed;
  std::vector<std::string> failures;
};

// The line without the opcode word's removed characters, trimmed.
std::string_view OperandText(std::string_view line, Opcode opcode);

// The two-operand split at the first blank: the text before it and everything after it,
// unchanged. Without a blank, the first is empty and the second loses the first character.
struct OperandPair {
  std::string_view first;
  std::string_view second;
};
OperandPair SplitOperands(std::string_view text);

// The soft test of PUSH, MOV and the destinations: an integer text, or a text with "?".
bool IsNumberOrIndexed(std::string_view text);

// A variable operand as ResolveOperandIndex reads it: base "?" index, or an integer text
// that gives the id (Variable, Indexed or Failed).
Operand ReadReference(std::string_view text, OperandTables& tables);

// A value operand: a "$" text names a variable whose value counts (Variable, Indexed or
// Failed); any other text is an integer text (Number or NotNumber).
Operand ReadValue(std::string_view text, OperandTables& tables);

// The record of a line whose opcode word is known. The target of a jump or GOTO is left
// to the program, which sees all lines.
Instruction DecodeLine(std::string_view line, Opcode opcode, OperandTables& tables);

}  // namespace tavix::vm
