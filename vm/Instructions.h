// The instructions that the cycle dispatches to. Each works on its line's record (read at
// load time), takes the line's text only for its trace and its messages, and tells whether
// the run goes on. The frequent ones are defined in their headers, so that the cycle
// compiles them into its cases; CMP, the jumps, GOTO and RET are the cycle's own
// (Interpreter.cpp).
#pragma once

#include "vm/ArithmeticInstructions.h"
#include "vm/DataInstructions.h"
#include "vm/MachineState.h"
#include "vm/StackInstructions.h"

namespace tavix::vm {

// Strings and addresses (AddressInstructions.cpp) and the library call (LibraryCall.cpp).
Flow StoreString(MachineState& state);
Flow AddressOf(MachineState& state, const Instruction& instruction);
Flow ReadAddress(MachineState& state, const Instruction& instruction);
Flow CallLibrary(MachineState& state, Instruction& instruction);

// Expression evaluation (EvalInstruction.cpp).
Flow Evaluate(MachineState& state, Instruction& instruction);

}  // namespace tavix::vm
