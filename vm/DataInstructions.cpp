// Stack, data, string, address and library-call instructions: recognised and
// dispatched; their effects follow in the next step of the machine.
#include "vm/Instructions.h"

namespace tavix::vm {

Flow Push(MachineState&) { return Flow::Next; }
Flow Pop1(MachineState&) { return Flow::Next; }
Flow PopAll(MachineState&) { return Flow::Next; }
Flow Move(MachineState&) { return Flow::Next; }
Flow New(MachineState&) { return Flow::Next; }
Flow Arithmetic(MachineState&, Opcode) { return Flow::Next; }
Flow StoreString(MachineState&) { return Flow::Next; }
Flow AddressOf(MachineState&) { return Flow::Next; }
Flow ReadAddress(MachineState&) { return Flow::Next; }
Flow CallLibrary(MachineState&) { return Flow::Next; }

}  // namespace tavix::vm
