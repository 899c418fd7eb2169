// ADD, SUB, MUL, DIV, MOD, AND, OR and XOR: destination := destination op source. Defined
// here so that the cycle compiles each instruction of the family into its own case.
#pragma once

#include <climits>

#include "vm/OperandValues.h"

namespace tavix::vm {

// What $0 holds after the instruction.
enum class ResultRegister { NewValue, OldValue, Unchanged };

struct ArithmeticRule {
  bool sourceFirst;         // the source is read before the destination is resolved
  bool checkedDestination;  // the destination goes through the Wrong variable ID check
  ResultRegister result;
  const char* traceWords;
};

// How each instruction of the family reads its operands, sets $0 and traces.
constexpr ArithmeticRule RuleOf(Opcode opcode) {
  switch (opcode) {
    case Opcode::ADD: return {true, true, ResultRegister::NewValue, "ADD result of var: "};
    case Opcode::SUB: return {true, true, ResultRegister::NewValue, "SUB result of var: "};
    case Opcode::MUL: return {false, true, ResultRegister::NewValue, "MUL result of var: "};
    case Opcode::DIV: return {false, true, ResultRegister::NewValue, "DIV result of var: "};
    case Opcode::MOD: return {false, true, ResultRegister::OldValue, "MODULO result of var: "};
    case Opcode::AND: return {true, false, ResultRegister::Unchanged, "AND result of var: "};
    case Opcode::OR: return {true, false, ResultRegister::Unchanged, "OR result of var: "};
    default: return {true, false, ResultRegister::Unchanged, "XOR result of var: "};
  }
}

// Division by 0 and the one quotient that does not fit 32 bits are unchecked errors.
[[noreturn]] void RaiseDivisionFault(int32_t divisor);
inline void CheckDivision(int32_t dividend, int32_t divisor) {
  if (divisor == 0 || (dividend == INT32_MIN && divisor == -1)) RaiseDivisionFault(divisor);
}

// The new destination value; addition, subtraction and multiplication wrap modulo 2^32.
template <Opcode kOpcode>
int32_t Combine(int32_t destination, int32_t source) {
  uint32_t d = static_cast<uint32_t>(destination);
  uint32_t s = static_cast<uint32_t>(source);
  if constexpr (kOpcode == Opcode::ADD) return static_cast<int32_t>(d + s);
  if constexpr (kOpcode == Opcode::SUB) return static_cast<int32_t>(d - s);
  if constexpr (kOpcode == Opcode::MUL) return static_cast<int32_t>(d * s);
  if constexpr (kOpcode == Opcode::DIV) {
    CheckDivision(destination, source);
    return destination / source;
  }
  if constexpr (kOpcode == Opcode::MOD) {
    CheckDivision(destination, source);
    return destination % source;
  }
  if constexpr (kOpcode == Opcode::AND) return static_cast<int32_t>(d & s);
  if constexpr (kOpcode == Opcode::OR) return static_cast<int32_t>(d | s);
  if constexpr (kOpcode == Opcode::XOR) return static_cast<int32_t>(d ^ s);
}

// The trace line: the words, the destination as written, " is " and the new value.
void TraceArithmetic(MachineState& state, const char* words, int32_t value);

// Runs one instruction of the family. A "$" source gives ADD the id it names and the
// others that variable's value, and is read before anything else; the destination is
// resolved once, before anything changes. kTracing: whether the run traces.
template <Opcode kOpcode, bool kTracing>
[[gnu::always_inline]] inline void Arithmetic(MachineState& state, const Instruction& instruction) {
  constexpr ArithmeticRule rule = RuleOf(kOpcode);
  const OperandTables& tables = state.ProgramLines.Tables();
  const Operand source = instruction.Second();
  const Operand target = instruction.First();
  int32_t value = 0;
  int32_t destinationId = 0;
  auto resolveDestination = [&] {
    // The common form, a variable reference, needs no further reading.
    if (target.kind == OperandKind::Variable) return target.value;
    return rule.checkedDestination ? CheckVariableId(state, tables, target) : ResolveId(state, tables, target);
  };
  if (source.kind == OperandKind::Number) {
    value = source.value;
    destinationId = resolveDestination();
    if constexpr (rule.result == ResultRegister::OldValue) state.Variable(0) = state.Variable(destinationId);
  } else {
    const bool substituted = IsSubstituted(source.kind);
    if (substituted) value = SubstitutedValue(state, tables, source);
    if constexpr (rule.sourceFirst) {
      if (!substituted) value = NumberValue(tables, source);
      destinationId = resolveDestination();
    } else {
      destinationId = resolveDestination();
      if constexpr (rule.result == ResultRegister::OldValue) state.Variable(0) = state.Variable(destinationId);
      if (!substituted) value = NumberValue(tables, source);
    }
  }
  int32_t& destination = state.Variable(destinationId);
  destination = Combine<kOpcode>(destination, value);
  if constexpr (rule.result == ResultRegister::NewValue) state.Variable(0) = destination;
  if constexpr (kTracing) TraceArithmetic(state, rule.traceWords, destination);
}

}  // namespace tavix::vm
