#include "vm/OperandValues.h"

#include "vm/Console.h"

namespace tavix::vm {

void RejectVariableId(MachineState& state) {
  std::string_view destination = SplitOperands(OperandText(state.CurrentLine(), state.ProgramLines.OpcodeAt(state.ProgramCounter))).first;
  Console::MessageBox(std::to_string(state.ProgramCounter) + ": Error! Wrong variable ID: " + std::string(destination));
  throw ProcessExit{1};
}

}  // namespace tavix::vm
