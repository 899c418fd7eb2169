// The if block and the until loop: a CMP line and jumps to a block label, taken exactly
// when the condition fails. Both rules do their work at the opening line and rewrite the
// matching end line, which the loop compiles when it reaches it.
#pragma once

#include "ide/compiler/CompilerState.h"

namespace tavix::compiler {

// Rule 23: the label at the until line; the test goes into the matching endloop line.
void UntilLoop(CompilerState& s);
// Rule 24: the test at the if line; the label goes into the matching endif line. Ends the line.
void IfBlock(CompilerState& s);

}  // namespace tavix::compiler
