// PUSH, POP1 and POPA: the value stack that carries procedure and library-call arguments.
// Defined here so that the cycle compiles them into its cases.
#pragma once

#include "vm/OperandValues.h"

namespace tavix::vm {

// The messages of PUSH: a rejected operand, and the full stack. Both end the run.
Flow RejectPush(MachineState& state);
Flow StackOverflow(MachineState& state);
void TracePush(MachineState& state, int32_t value);
void TracePop1(MachineState& state, int32_t value);

// Pushes a number or a variable's value; a full stack ends the run rather than write
// past its last entry. kTracing, here and below: whether the run traces.
template <bool kTracing>
[[gnu::always_inline]] inline Flow Push(MachineState& state, const Instruction& instruction) {
  const Operand operand = instruction.First();
  if (operand.kind == OperandKind::Rejected) return RejectPush(state);
  int32_t value = ValueOf(state, state.ProgramLines.Tables(), operand);
  if (state.StackPointer >= kValueStackSize) return StackOverflow(state);
  state.ValueStack[static_cast<size_t>(state.StackPointer)] = value;
  if constexpr (kTracing) TracePush(state, value);
  ++state.StackPointer;
  return Flow::Next;
}

// Pops the top entry into $0 and clears it; the empty stack gives entry 0.
template <bool kTracing>
[[gnu::always_inline]] inline void Pop1(MachineState& state) {
  if (state.StackPointer > 0) --state.StackPointer;
  int32_t& entry = state.ValueStack[static_cast<size_t>(state.StackPointer)];
  int32_t& result = state.Variable(0);
  result = entry;
  if constexpr (kTracing) TracePop1(state, result);
  entry = 0;
}

// Empties the stack; the entries keep their values.
template <bool kTracing>
[[gnu::always_inline]] inline void PopAll(MachineState& state) {
  state.StackPointer = 0;
  if constexpr (kTracing) state.TraceLine("Stack cleared");
}

}  // namespace tavix::vm
