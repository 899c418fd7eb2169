// MOV, the assignment, defined here so that the cycle compiles it into its case; NEW, the
// counter that the end-of-program dump reaches up to (DataInstructions.cpp).
#pragma once

#include "vm/OperandValues.h"

namespace tavix::vm {

Flow RejectMove(MachineState& state);
void TraceMove(MachineState& state, bool substituted, int32_t value);

// Assigns a number or a variable's value to a variable. The source is read whole before
// the destination is resolved. kTracing: whether the run traces.
template <bool kTracing>
[[gnu::always_inline]] inline Flow Move(MachineState& state, const Instruction& instruction) {
  const Operand source = instruction.Second();
  const Operand destination = instruction.First();
  const OperandTables& tables = state.ProgramLines.Tables();
  int32_t value = 0;
  if (source.kind == OperandKind::Number) {
    value = source.value;
  } else if (source.kind == OperandKind::Variable) {
    value = state.Variable(source.value);
  } else {
    if (source.kind == OperandKind::Rejected) return RejectMove(state);
    value = ValueOf(state, tables, source);
  }
  const int32_t id = destination.kind == OperandKind::Variable ? destination.value
                                                                : CheckVariableId(state, tables, destination);
  state.Variable(id) = value;
  if constexpr (kTracing) TraceMove(state, IsSubstituted(source.kind), value);
  return Flow::Next;
}

Flow New(MachineState& state);

}  // namespace tavix::vm
