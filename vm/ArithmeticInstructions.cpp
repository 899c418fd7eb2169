#include "vm/ArithmeticInstructions.h"

#include "common/Errors.h"

namespace tavix::vm {

void RaiseDivisionFault(int32_t divisor) {
  if (divisor == 0) Raise("EDivByZero", "Division by zero");
  Raise("EIntOverflow", "Integer overflow");
}

void TraceArithmetic(MachineState& state, const char* words, int32_t value) {
  std::string_view destination = SplitOperands(OperandText(state.CurrentLine(), state.ProgramLines.OpcodeAt(state.ProgramCounter))).first;
  state.TraceLine(words + std::string(destination) + " is " + std::to_string(value));
}

}  // namespace tavix::vm
