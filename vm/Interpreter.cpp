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

// Whether a jump jumps at the compare flag.
[[gnu::always_inline]] inline bool JumpTaken(const Instruction& jump, int32_t flag) {
  return ((jump.first >> flag) & 1) != 0;
}

bool IsJump(Opcode opcode) {
  constexpr uint32_t kJumps = 1u << static_cast<int>(Opcode::JMP) | 1u << static_cast<int>(Opcode::JME) |
                              1u << static_cast<int>(Opcode::JMG) | 1u << static_cast<int>(Opcode::JMS) |
                              1u << static_cast<int>(Opcode::JMNE);
  return ((kJumps >> static_cast<int>(opcode)) & 1u) != 0;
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
        if (Push<kTracing>(state, instruction) == Flow::EndRun) return;
        break;
      case Opcode::MOV:
      move:
        if (Move<kTracing>(state, code[pc]) == Flow::EndRun) return;
        break;
      case Opcode::NEW: New(state); break;
      case Opcode::ADD:
        Arithmetic<Opcode::ADD, kTracing>(state, instruction);
        // A counted loop adds to its counter and compares it next: without the trace, the
        // compare runs at once.
        if (!kTracing && code[pc + 1].opcode == Opcode::CMP) {
          state.ProgramCounter = ++pc;
          goto compare;
        }
        break;
      case Opcode::SUB: Arithmetic<Opcode::SUB, kTracing>(state, instruction); break;
      case Opcode::MUL: Arithmetic<Opcode::MUL, kTracing>(state, instruction); break;
      case Opcode::DIV: Arithmetic<Opcode::DIV, kTracing>(state, instruction); break;
      case Opcode::MOD: Arithmetic<Opcode::MOD, kTracing>(state, instruction); break;
      case Opcode::AND: Arithmetic<Opcode::AND, kTracing>(state, instruction); break;
      case Opcode::OR: Arithmetic<Opcode::OR, kTracing>(state, instruction); break;
      case Opcode::XOR: Arithmetic<Opcode::XOR, kTracing>(state, instruction); break;
      case Opcode::POP1:
        Pop1<kTracing>(state);
        // A procedure's prologue moves each popped parameter into its variable.
        if (!kTracing && code[pc + 1].opcode == Opcode::MOV) {
          state.ProgramCounter = ++pc;
          goto move;
        }
        break;
      case Opcode::POPA:
        PopAll<kTracing>(state);
        // A procedure returns after it has emptied the stack.
        if (!kTracing && code[pc + 1].opcode == Opcode::RET) {
          state.ProgramCounter = ++pc;
          goto ret;
        }
        break;
      case Opcode::CMP:
      compare:
        flag = Compare(state, code[pc]);
        state.CompareFlag = flag;
        if constexpr (kTracing) {
          state.TraceLine("Compare result is " + std::to_string(flag));
        } else if (IsJump(code[pc + 1].opcode)) {
          // The jump that follows a compare in nearly every program runs at once.
          const Instruction& jump = code[++pc];
          if (jump.Target() >= 0 && JumpTaken(jump, flag)) pc = Landing<kTracing>(code, jump);
        }
        break;
      // A jump whose label no line equals goes on with the next line.
      case Opcode::JMP:
      case Opcode::JME:
      case Opcode::JMG:
      case Opcode::JMS:
      case Opcode::JMNE:
        if (instruction.Target() >= 0 && JumpTaken(instruction, flag)) pc = Landing<kTracing>(code, instruction);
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
      ret:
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
