/*
 * Drives a program one line at a time: ExecuteProgram fetches the line at ProgramCounter, Dispatch
 * hands it to its instruction, and the returned Flow decides whether the run goes on. Instructions
 * share the MachineState, and jumps work by changing ProgramCounter before the cycle adds one to
 * it. EXT ends the run at once, while stepping past the last line goes through EndOfProgram.
 */
#include "vm/Interpreter.h"

#include "common/HexText.h"
#include "vm/Console.h"
#include "vm/Instructions.h"

namespace tavix::vm {
namespace {

// Runs the one instruction that the current line begins with.
Flow Dispatch(MachineState& state, Opcode opcode) {
  switch (opcode) {
    case Opcode::None: return Flow::Next;
    case Opcode::PUSH: return Push(state);
    case Opcode::MOV: return Move(state);
    case Opcode::NEW: return New(state);
    case Opcode::ADD:
    case Opcode::SUB:
    case Opcode::MUL:
    case Opcode::DIV:
    case Opcode::MOD:
    case Opcode::AND:
    case Opcode::OR:
    case Opcode::XOR: return Arithmetic(state, opcode);
    case Opcode::POP1: return Pop1(state);
    case Opcode::POPA: return PopAll(state);
    case Opcode::CMP: return Compare(state);
    case Opcode::JMP: return Jump(state, opcode, true);
    case Opcode::JME: return Jump(state, opcode, state.CompareFlag == 0);
    case Opcode::JMG: return Jump(state, opcode, state.CompareFlag == 1);
    case Opcode::JMS: return Jump(state, opcode, state.CompareFlag == 2);
    case Opcode::JMNE: return Jump(state, opcode, state.CompareFlag != 0);
    case Opcode::PTR2: return ReadAddress(state);
    case Opcode::STR: return StoreString(state);
    case Opcode::PTR: return AddressOf(state);
    case Opcode::GOTO: return CallBlock(state);
    case Opcode::EXT: return Flow::EndRun;
    case Opcode::RET: return Return(state);
    case Opcode::CALL: return CallLibrary(state);
    case Opcode::EVAL: return Evaluate(state);
  }
  return Flow::Next;
}

// Reached only by a jump or GOTO to the appended last line.
void EndOfProgram(MachineState& state) {
  if (state.Tracing) {
    // The upper bound is included: a count of 3 prints $00 to $03.
    for (int32_t id = 0; id <= state.AllocatedIdCount; ++id) {
      std::string line = "$";
      line += HexText(static_cast<uint32_t>(id), 2);
      line += '=';
      line += std::to_string(state.Variable(id));
      Console::WriteLine(line);
    }
  }
  Console::Flush();
  Console::ReadLine();
}

}  // namespace

void ExecuteProgram(Program& program, bool tracing) {
  MachineState state(program, tracing);
  // Read once, so instructions must not change the number of lines during a run.
  const int32_t lineCount = program.Count();
  while (true) {
    // Set before Dispatch, because instructions take their operands from CurrentLine. The program
    // needs at least one line, as this fetch comes before the end test.
    state.CurrentLine = program.Line(state.ProgramCounter);
    state.TraceLine(state.CurrentLine);
    if (Dispatch(state, program.OpcodeAt(state.ProgramCounter)) == Flow::EndRun) return;
    ++state.ProgramCounter;
    if (state.ProgramCounter == lineCount) {
      EndOfProgram(state);
      return;
    }
  }
}

}  // namespace tavix::vm
