#include "vm/VariableSubstitution.h"

#include <charconv>

#include "common/OperatorText.h"
#include "vm/OperandValues.h"

namespace tavix::vm {

EvalSite::EvalSite(std::string_view expression) {
  VisitOperands(
      expression,
      [&](std::string_view token) {
        if (!token.starts_with('$')) {
          tail += token;
          return;
        }
        pieces.push_back({std::move(tail), ReadReference(token, tables)});
        tail.clear();
      },
      [&](char separator) { tail += separator; });
}

std::string EvalSite::Substitute(MachineState& state) const {
  std::string text;
  for (const Piece& piece : pieces) {
    text += piece.text;
    char digits[16];
    const int32_t value = state.Variable(ResolveId(state, tables, piece.reference));
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
  text += tail;
  return text;
}

std::string SubstituteVariables(MachineState& state, std::string_view expression) {
  return EvalSite(expression).Substitute(state);
}

}  // namespace tavix::vm
