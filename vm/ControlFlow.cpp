// CMP, the jumps, GOTO and RET.
#include "common/HexText.h"
#include "common/IntegerText.h"
#include "vm/Console.h"
#include "vm/Instructions.h"
#include "vm/Operands.h"

namespace tavix::vm {

Flow Compare(MachineState& state) {
  OperandPair operands = SplitOperands(OperandText(state.CurrentLine, Opcode::CMP));
  operands.second = SubstituteValue(state, operands.second);
  operands.first = SubstituteValue(state, operands.first);
  int32_t first = ReadInteger(operands.first);
  int32_t second = ReadInteger(operands.second);
  // 0 is equal, 1 greater, 2 smaller: comparing 5 with 3 gives 1, which JMG and JMNE accept and
  // JME and JMS refuse.
  state.CompareFlag = first == second ? 0 : (first > second ? 1 : 2);
  if (state.Tracing) state.TraceLine("Compare result is " + std::to_string(state.CompareFlag));
  return Flow::Next;
}

// JMP, JME, JMG, JMS and JMNE: the first line equal to the label, when the condition holds.
Flow Jump(MachineState& state, Opcode opcode, bool condition) {
  if (!condition) return Flow::Next;
  std::optional<int32_t> target = state.ProgramLines.FindLine(OperandText(state.CurrentLine, opcode));
  if (target) state.ProgramCounter = *target;
  return Flow::Next;
}

Flow CallBlock(MachineState& state) {
  std::string label = OperandText(state.CurrentLine, Opcode::GOTO);
  state.ReturnPoints.push_back(state.ProgramCounter);
  std::optional<int32_t> target = state.ProgramLines.FindLine(label);
  if (!target) {
    Console::MessageBox(std::to_string(state.ProgramCounter) + ": Code block called '" + label + "' not found!");
    return Flow::EndRun;
  }
  state.ProgramCounter = *target;
  state.TraceLine("GOTO JMP");
  return Flow::Next;
}

Flow Return(MachineState& state) {
  if (state.ReturnPoints.empty()) {
    Console::MessageBox("Error, no return point on RET");
    return Flow::EndRun;
  }
  int32_t gotoLine = state.ReturnPoints.back();
  state.ReturnPoints.pop_back();
  state.ProgramCounter = gotoLine;
  // Widened to 64 bits so that adding one cannot overflow.
  if (state.Tracing) state.TraceLine("RET JMP to " + std::to_string(static_cast<int64_t>(gotoLine) + 1));
  return Flow::Next;
}

}  // namespace tavix::vm
