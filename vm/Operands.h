// Reading the operands of an instruction line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vm/MachineState.h"

namespace tavix::vm {

// The line without the opcode word's removed characters, trimmed.
std::string OperandText(std::string_view line, Opcode opcode);

// The two-operand split at the first blank: the text before it and everything after it,
// unchanged. Without a blank, the first is empty and the second loses the first character.
struct OperandPair {
  std::string first;
  std::string second;
};
OperandPair SplitOperands(std::string_view text);

// The variable id that an operand names: an integer text, or base "?" index where the
// index is an integer text or a variable reference whose value is taken. Not range-checked.
int32_t ResolveOperandIndex(MachineState& state, std::string_view text);

// A value operand that begins with "$" stands for the variable's value: its decimal text.
std::string SubstituteValue(MachineState& state, const std::string& operand);

// The soft test of PUSH, MOV and the destinations: an integer text, or a text with "?".
bool IsNumberOrIndexed(std::string_view text);

// The value of a source operand: the variable's value when it begins with "$", otherwise
// the text read as an integer text.
int32_t SourceValue(MachineState& state, const std::string& operand);

// The destination id of MOV, ADD, SUB, MUL, DIV and MOD. A text that is neither an integer
// text nor holds "?" shows "Wrong variable ID" and ends the process with exit code 1.
int32_t CheckVariableId(MachineState& state, const std::string& text);

}  // namespace tavix::vm
