/*
 * Allocates the run's whole variable block and the capacity for its texts up front, and checks
 * every id before it indexes that block.
 */
#include "vm/MachineState.h"

#include "common/Errors.h"
#include "vm/Console.h"

namespace tavix::vm {

namespace {
constexpr int32_t kWindowHandleId = 11;
}

MachineState::MachineState(Program& program, bool tracing)
    : Variables(kVariableCount, 0), ProgramLines(program), Tracing(tracing) {
  StringSlots.reserve(kStringSlotLimit);
  Variables[kWindowHandleId] = 0;  // the console machine has no window
}

int32_t& MachineState::Variable(int32_t id) {
  // A negative id must stop here, because the cast below would turn it into a huge index.
  if (id < 0 || id >= kVariableCount) Raise("ERangeError", "Range check error");
  return Variables[static_cast<size_t>(id)];
}

void MachineState::TraceLine(const std::string& text) const {
  if (Tracing) Console::WriteLine(text);
}

}  // namespace tavix::vm
