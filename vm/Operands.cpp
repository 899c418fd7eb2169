/*
 * Turns the text behind an opcode word into ids and values: the line is cut and trimmed, split if
 * it has two operands, and each part is resolved against the variables. Ids are range-checked only
 * when a variable is fetched, so a resolved destination can still be out of range.
 */
#include "vm/Operands.h"

#include "common/IntegerText.h"
#include "vm/Console.h"
#include "common/TextPositions.h"
#include "common/Trim.h"

namespace tavix::vm {

std::string OperandText(std::string_view line, Opcode opcode) {
  // Positions count from 1: with 4 characters removed, the copy starts at position 5.
  return Trim(CopyFrom(line, RemovedCharacters(opcode) + 1));
}

OperandPair SplitOperands(std::string_view text) {
  size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return {std::string(), CopyFrom(text, 2)};
  return {std::string(text.substr(0, blank)), std::string(text.substr(blank + 1))};
}

int32_t ResolveOperandIndex(MachineState& state, std::string_view text) {
  size_t mark = text.find('?');
  if (mark == std::string_view::npos) return ReadInteger(text);
  std::string_view indexText = text.substr(mark + 1);
  int32_t index = indexText.starts_with('$') ? state.Variable(ReadInteger(indexText)) : ReadInteger(indexText);
  int32_t base = ReadInteger(text.substr(0, mark));
  // With "$5?$7" and variable 7 holding 3, the id is 8. The sum is unsigned because signed
  // overflow would be undefined.
  return static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(index));
}

std::string SubstituteValue(MachineState& state, const std::string& operand) {
  // Other operands come back unread, so a malformed number goes unnoticed here.
  if (!operand.starts_with('$')) return operand;
  return std::to_string(state.Variable(ResolveOperandIndex(state, operand)));
}

bool IsNumberOrIndexed(std::string_view text) {
  return IsIntegerText(text) || text.find('?') != std::string_view::npos;
}

int32_t SourceValue(MachineState& state, const std::string& operand) {
  if (operand.starts_with('$')) return state.Variable(ResolveOperandIndex(state, operand));
  return ReadInteger(operand);
}

int32_t CheckVariableId(MachineState& state, const std::string& text) {
  if (IsNumberOrIndexed(text)) return ResolveOperandIndex(state, text);
  Console::MessageBox(std::to_string(state.ProgramCounter) + ": Error! Wrong variable ID: " + text);
  throw ProcessExit{1};
}

}  // namespace tavix::vm
