// The first stage of EVAL: the variables' values put into the expression text.
#pragma once

#include <string>
#include <string_view>

#include "vm/EvalSite.h"
#include "vm/MachineState.h"

namespace tavix::vm {

// The expression without blanks, split at the operator characters into tokens; each token
// that begins with "$" (a variable or indexed reference) is replaced by the decimal value
// of the variable it names. Other tokens, "sqrt($14)" or "($14" among them, stay as they are.
std::string SubstituteVariables(MachineState& state, std::string_view expression);

}  // namespace tavix::vm
