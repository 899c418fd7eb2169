// MOV, the assignment, and NEW, the counter that the end-of-program dump reaches up to.
#include "common/HexText.h"
#include "common/IntegerText.h"
#include "vm/Console.h"
#include "vm/Instructions.h"
#include "vm/Operands.h"

namespace tavix::vm {

// Assigns a number or a variable's value to a variable.
Flow Move(MachineState& state) {
  OperandPair operands = SplitOperands(OperandText(state.CurrentLine, Opcode::MOV));
  const std::string& destination = operands.first;
  if (!IsNumberOrIndexed(operands.second)) {
    Console::MessageBox(std::to_string(state.ProgramCounter) + ":Assign error! Non-number value: " + operands.second);
    return Flow::EndRun;
  }
  std::string source = SubstituteValue(state, operands.second);
  int32_t value = ReadInteger(source);
  state.Variable(CheckVariableId(state, destination)) = value;
  if (state.Tracing) state.TraceLine("Move " + source + " to var " + destination);
  return Flow::Next;
}

// Counts for the trace and empties its own line, so that it acts only the first time.
Flow New(MachineState& state) {
  state.TraceLine("Allocated DWORD id:$" + HexText(static_cast<uint32_t>(state.AllocatedIdCount), 2));
  ++state.AllocatedIdCount;
  state.ProgramLines.EmptyLine(state.ProgramCounter);
  return Flow::Next;
}

}  // namespace tavix::vm
