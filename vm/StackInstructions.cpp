#include "vm/StackInstructions.h"

#include "vm/Console.h"

namespace tavix::vm {

Flow RejectPush(MachineState& state) {
  Console::MessageBox(std::to_string(state.ProgramCounter) + ": Non-number value on stack! " +
                      std::string(OperandText(state.CurrentLine(), Opcode::PUSH)));
  return Flow::EndRun;
}

Flow StackOverflow(MachineState& state) {
  Console::MessageBox(std::to_string(state.ProgramCounter) + ": Stack overflow!");
  return Flow::EndRun;
}

void TracePush(MachineState& state, int32_t value) {
  state.TraceLine("Added to stack:" + std::to_string(value) + " on pos:" + std::to_string(state.StackPointer));
}

void TracePop1(MachineState& state, int32_t value) {
  std::string text = std::to_string(value);
  state.TraceLine("POP1:" + text + ",EAX:" + text + " pos:" + std::to_string(state.StackPointer));
}

}  // namespace tavix::vm
