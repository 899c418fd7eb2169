// The interpreter cycle: runs the loaded program from line 0 until the run ends.
#pragma once

#include "vm/Program.h"

namespace tavix::vm {

void ExecuteProgram(Program& program, bool tracing);

}  // namespace tavix::vm
