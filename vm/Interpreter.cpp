#include "vm/Interpreter.h"

#include "common/Errors.h"
#include "common/HexText.h"
#include "vm/Console.h"
#include "vm/Instructions.h"
#include "vm/OperandValues.h"

namespace tavix::vm {
namespace {

// CMP: the second operand's "$" value is taken first, then the first's; then the number
// texts are read, the first before the second.
[[gnu::always_inline]] inline int32_t Compare(MachineState& state, const Instruction& instruction) {
  const OperandTables& tables = state.ProgramLines.Tables();
  const Operand a = instruction.First();
  const Operand b = instruction.Second();
  if (a.kind == OperandKind::Variable && b.kind == OperandKind::Number) {
    const int32_t first = state.Variable(a.value);
    return first == b.value ? 0 : (first > b.value ? 1 : 2);
  }
  int32_t second = IsSubstituted(b.kind) ? SubstitutedValue(state, tables, b) : 0;
  int32_t first = IsSubstituted(a.kind) ? SubstitutedValue(state, tables, a) : NumberValue(tables, a);
  if (!IsSubstituted(b.kind)) second = NumberValue(tables, b);
  return first == second ? 0 : (first > second ? 1 : 2);
}

// GOTO whose label no line equals: the message, and the run ends.
void BlockNotFound(MachineState& state) {
  Console::MessageBox(std::to_string(state.ProgramCounter) + ": Code block called '" +
                      std::string(OperandText(state.CurrentLine(), Opcode::GOTO)) + "' not found!");
}

// RET without a return point: the message, and the run ends.
void NoReturnPoint() { Console::MessageBox("Error, no return point on RET"); }

void TraceReturn(MachineState& state, int32_t gotoLine) {
  state.TraceLine("RET JMP to " + std::to_string(static_cast<int64_t>(gotoLine) + 1));
}

// Reached only by a jump or GOTO to the appended last line.
void EndOfProgram(MachineState& state) {
  if (state.Tracing) {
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

// Whether a jump's condition holds for the compare flag.
[[gnu::always_inline]] inline bool JumpTaken(Opcode opcode, int32_t flag) {
  switch (opcode) {
    case Opcode::JME: return flag == 0;
    case Opcode::JMG: return flag == 1;
    case Opcode::JMS: return flag == 2;
    case Opcode::JMNE: return flag != 0;
    default: return true;
  }
}

bool IsJump(Opcode opcode) {
  return opcode == Opcode::JMP || opcode == Opcode::JME || opcode == Opcode::JMG || opcode == Opcode::JMS ||
         opcode == Opcode::JMNE;
}

// Where a taken jump or GOTO goes: its target, from which the cycle goes on with the next
// line. Without the trace, the ignored lines after the target are passed over too.
template <bool kTracing>
[[gnu::always_inline]] inline int32_t Landing(const Instruction* code, const Instruction& instruction) {
  const int32_t target = instruction.Target();
  if constexpr (!kTracing) {
    const Instruction& next = code[target + 1];
    if (next.opcode == Opcode::None) return next.first;
  }
  return target;
}

// The cycle, once with the trace and once without, so that a run without it tests nothing
// for it per line. The program counter and the compare flag live in locals; the state's
// copy of the counter is current whenever an instruction runs, for its messages.
template <bool kTracing>
void Cycle(MachineState& state) {
  Program& program = state.ProgramLines;
  Instruction* const code = program.Code();
  if (program.Count() == 0) RaiseListIndex(0);  // the first cycle reads line 0
  int32_t pc = 0;
  int32_t flag = 0;
  for (;; ++pc) {
    state.ProgramCounter = pc;
    Instruction& instruction = code[pc];
    if constexpr (kTracing) {
      if (instruction.opcode != Opcode::End) Console::WriteLine(program.Line(pc));
    }
    switch (instruction.opcode) {
      case Opcode::End: return EndOfProgram(state);
      case Opcode::None:
        if constexpr (!kTracing) pc = instruction.first;
        break;
      case Opcode::PUSH:
        if (Push(state, instruction) == Flow::EndRun) return;
        break;
      case Opcode::MOV:
        if (Move(state, instruction) == Flow::EndRun) return;
        break;
      case Opcode::NEW: New(state); break;
      case Opcode::ADD: Arithmetic<Opcode::ADD>(state, instruction); break;
      case Opcode::SUB: Arithmetic<Opcode::SUB>(state, instruction); break;
      case Opcode::MUL: Arithmetic<Opcode::MUL>(state, instruction); break;
      case Opcode::DIV: Arithmetic<Opcode::DIV>(state, instruction); break;
      case Opcode::MOD: Arithmetic<Opcode::MOD>(state, instruction); break;
      case Opcode::AND: Arithmetic<Opcode::AND>(state, instruction); break;
      case Opcode::OR: Arithmetic<Opcode::OR>(state, instruction); break;
      case Opcode::XOR: Arithmetic<Opcode::XOR>(state, instruction); break;
      case Opcode::POP1: Pop1(state); break;
      case Opcode::POPA: PopAll(state); break;
      case Opcode::CMP:
        flag = Compare(state, instruction);
        state.CompareFlag = flag;
        if constexpr (kTracing) {
          state.TraceLine("Compare result is " + std::to_string(flag));
        } else if (IsJump(code[pc + 1].opcode)) {
          // The jump that follows a compare in nearly every program runs at once.
          const Instruction& jump = code[++pc];
          if (jump.Target() >= 0 && JumpTaken(jump.opcode, flag)) pc = Landing<kTracing>(code, jump);
        }
        break;
      // A jump whose label no line equals goes on with the next line.
      case Opcode::JMP:
        if (instruction.Target() >= 0) pc = Landing<kTracing>(code, instruction);
        break;
      case Opcode::JME:
        if (instruction.Target() >= 0 && flag == 0) pc = Landing<kTracing>(code, instruction);
        break;
      case Opcode::JMG:
        if (instruction.Target() >= 0 && flag == 1) pc = Landing<kTracing>(code, instruction);
        break;
      case Opcode::JMS:
        if (instruction.Target() >= 0 && flag == 2) pc = Landing<kTracing>(code, instruction);
        break;
      case Opcode::JMNE:
        if (instruction.Target() >= 0 && flag != 0) pc = Landing<kTracing>(code, instruction);
        break;
      case Opcode::PTR2: ReadAddress(state, instruction); break;
      case Opcode::STR:
        if (StoreString(state) == Flow::EndRun) return;
        break;
      case Opcode::PTR: AddressOf(state, instruction); break;
      case Opcode::GOTO:
        state.ReturnPoints.push_back(pc);
        if (instruction.Target() < 0) return BlockNotFound(state);
        pc = Landing<kTracing>(code, instruction);
        if constexpr (kTracing) state.TraceLine("GOTO JMP");
        break;
      case Opcode::EXT: return;
      case Opcode::RET:
        // Back to the latest GOTO, so that the line after it runs next.
        if (state.ReturnPoints.empty()) return NoReturnPoint();
        pc = state.ReturnPoints.back();
        state.ReturnPoints.pop_back();
        if constexpr (kTracing) TraceReturn(state, pc);
        break;
      case Opcode::CALL:
        if (CallLibrary(state, instruction) == Flow::EndRun) return;
        break;
      case Opcode::EVAL: Evaluate(state, instruction); break;
    }
  }
}

}  // namespace

void ExecuteProgram(Program& program, bool tracing) {
  MachineState state(program, tracing);
  if (tracing) {
    Cycle<true>(state);
  } else {
    Cycle<false>(state);
  }
}

}  // namespace tavix::vm
