#include "vm/DataInstructions.h"

#include "common/HexText.h"
#include "vm/Console.h"

namespace tavix::vm {

Flow RejectMove(MachineState& state) {
  OperandPair texts = SplitOperands(OperandText(state.CurrentLine(), Opcode::MOV));
  Console::MessageBox(std::to_string(state.ProgramCounter) + ":Assign error! Non-number value: " +
                      std::string(texts.second));
  return Flow::EndRun;
}

// "Move", the source as read (a "$" source as its value), "to var" and the destination as written.
void TraceMove(MachineState& state, bool substituted, int32_t value) {
  OperandPair texts = SplitOperands(OperandText(state.CurrentLine(), Opcode::MOV));
  std::string source = substituted ? std::to_string(value) : std::string(texts.second);
  state.TraceLine("Move " + source + " to var " + std::string(texts.first));
}

// Counts for the trace and empties its own line, so that it acts only the first time.
Flow New(MachineState& state) {
  state.TraceLine("Allocated DWORD id:$" + HexText(static_cast<uint32_t>(state.AllocatedIdCount), 2));
  ++state.AllocatedIdCount;
  state.ProgramLines.EmptyLine(state.ProgramCounter);
  return Flow::Next;
}

}  // namespace tavix::vm
