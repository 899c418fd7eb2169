#include "vm/VariableSubstitution.h"

#include "common/Trim.h"
#include "vm/ExpressionCharacters.h"
#include "vm/Operands.h"

namespace tavix::vm {

std::string SubstituteVariables(MachineState& state, std::string_view expression) {
  std::string text;
  for (char c : Trim(expression)) {
    if (c != ' ') text += c;
  }
  // Tokens stand between separators; each one is written out when its separator (or the
  // end) is reached, followed by that separator.
  std::string result;
  std::string token;
  for (char c : text) {
    if (!IsOperatorCharacter(c)) {
      token += c;
      continue;
    }
    result += SubstituteValue(state, token);
    result += c;
    token.clear();
  }
  result += SubstituteValue(state, token);
  return result;
}

}  // namespace tavix::vm
