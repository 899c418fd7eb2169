// PUSH, POP1 and POPA: the value stack that carries procedure and library-call arguments.
#include "vm/Console.h"
#include "vm/Instructions.h"
#include "vm/Operands.h"

namespace tavix::vm {

// Pushes a number or a variable's value; a full stack ends the run rather than write
// past its last entry.
Flow Push(MachineState& state) {
  std::string operand = OperandText(state.CurrentLine, Opcode::PUSH);
  if (!IsNumberOrIndexed(operand)) {
    Console::MessageBox(std::to_string(state.ProgramCounter) + ": Non-number value on stack! " + operand);
    return Flow::EndRun;
  }
  int32_t value = SourceValue(state, operand);
  if (state.StackPointer >= kValueStackSize) {
    Console::MessageBox(std::to_string(state.ProgramCounter) + ": Stack overflow!");
    return Flow::EndRun;
  }
  state.ValueStack[static_cast<size_t>(state.StackPointer)] = value;
  if (state.Tracing) {
    state.TraceLine("Added to stack:" + std::to_string(value) + " on pos:" + std::to_string(state.StackPointer));
  }
  ++state.StackPointer;
  return Flow::Next;
}

// Pops the top entry into $0 and clears it; the empty stack gives entry 0.
Flow Pop1(MachineState& state) {
  if (state.StackPointer > 0) --state.StackPointer;
  int32_t& entry = state.ValueStack[static_cast<size_t>(state.StackPointer)];
  int32_t& result = state.Variable(0);
  result = entry;
  if (state.Tracing) {
    std::string value = std::to_string(result);
    state.TraceLine("POP1:" + value + ",EAX:" + value + " pos:" + std::to_string(state.StackPointer));
  }
  entry = 0;
  return Flow::Next;
}

// Empties the stack; the entries keep their values.
Flow PopAll(MachineState& state) {
  state.StackPointer = 0;
  state.TraceLine("Stack cleared");
  return Flow::Next;
}

}  // namespace tavix::vm
