#include "vm/VariableSubstitution.h"

#include "common/OperatorText.h"
#include "vm/Operands.h"

namespace tavix::vm {

// Each token between separators that begins with "$" becomes its variable's value.
std::string SubstituteVariables(MachineState& state, std::string_view expression) {
  return MapOperands(expression, [&](const std::string& token) { return SubstituteValue(state, token); });
}

}  // namespace tavix::vm
