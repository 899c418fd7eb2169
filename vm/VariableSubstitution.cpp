#include "vm/VariableSubstitution.h"

#include "common/OperatorText.h"
#include "vm/OperandValues.h"

namespace tavix::vm {

// Each token between separators that begins with "$" becomes its variable's value.
std::string SubstituteVariables(MachineState& state, std::string_view expression) {
  return MapOperands(expression, [&](const std::string& token) {
    if (!token.starts_with('$')) return token;
    OperandTables tables;
    return std::to_string(state.Variable(ResolveId(state, tables, ReadReference(token, tables))));
  });
}

}  // namespace tavix::vm
