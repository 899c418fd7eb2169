#include "vm/MachineState.h"

#include "common/Errors.h"
#include "vm/Console.h"

namespace tavix::vm {

namespace {
constexpr int32_t kWindowHandleId = 11;
}

void RaiseRangeError() { Raise("ERangeError", "Range check error"); }

MachineState::MachineState(Program& program, bool tracing)
    : Variables(kVariableCount, 0), ProgramLines(program), Tracing(tracing) {
  StringSlots.reserve(kStringSlotLimit);
  Variables[kWindowHandleId] = 0;  // the console machine has no window
}

void MachineState::TraceLine(std::string_view text) const {
  if (Tracing) Console::WriteLine(text);
}

}  // namespace tavix::vm
