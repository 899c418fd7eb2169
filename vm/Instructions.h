// The instructions that the cycle dispatches to. Each reads its operands from
// state.CurrentLine and tells whether the run goes on.
#pragma once

#include "vm/MachineState.h"

namespace tavix::vm {

// Control flow (ControlFlow.cpp).
Flow Compare(MachineState& state);
Flow Jump(MachineState& state, Opcode opcode, bool condition);
Flow CallBlock(MachineState& state);
Flow Return(MachineState& state);

// Stack (StackInstructions.cpp), MOV and NEW (DataInstructions.cpp), arithmetic
// (ArithmeticInstructions.cpp), strings and addresses (AddressInstructions.cpp) and the
// library call (LibraryCall.cpp).
Flow Push(MachineState& state);
Flow Pop1(MachineState& state);
Flow PopAll(MachineState& state);
Flow Move(MachineState& state);
Flow New(MachineState& state);
Flow Arithmetic(MachineState& state, Opcode opcode);
Flow StoreString(MachineState& state);
Flow AddressOf(MachineState& state);
Flow ReadAddress(MachineState& state);
Flow CallLibrary(MachineState& state);

// Expression evaluation (EvalInstruction.cpp).
Flow Evaluate(MachineState& state);

}  // namespace tavix::vm
