// The eight operator characters "%", "*", "+", "-", "/", "<", ">" and "^", and the split of
// an expression into the operand texts between them, which the compiler (to write EVAL
// operands) and the machine (to put values into an EVAL expression) both make.
#pragma once

#include <string>
#include <string_view>

#include "common/Trim.h"

namespace tavix {

inline bool IsOperatorCharacter(char c) {
  switch (c) {
    case '%':
    case '*':
    case '+':
    case '-':
    case '/':
    case '<':
    case '>':
    case '^': return true;
    default: return false;
  }
}

// Visits the expression trimmed and without blanks: onOperand(text) for each operand text
// between operator characters (an empty one too: before a leading, between two adjacent and
// after a trailing operator) and onOperator(c) for each operator, in their order. An empty
// text has no operand.
template <typename OnOperand, typename OnOperator>
void VisitOperands(std::string_view expression, OnOperand onOperand, OnOperator onOperator) {
  std::string compact;
  for (char c : TrimView(expression)) {
    if (c != ' ') compact += c;
  }
  if (compact.empty()) return;
  std::string_view text = compact;
  size_t start = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (!IsOperatorCharacter(text[at])) continue;
    onOperand(text.substr(start, at - start));
    onOperator(text[at]);
    start = at + 1;
  }
  onOperand(text.substr(start));
}

// The visited expression written behind out, each operand text written by
// appendOperand(out, operand), the operators kept in their places.
template <typename AppendOperand>
void AppendMappedOperands(std::string& out, std::string_view expression, AppendOperand appendOperand) {
  VisitOperands(
      expression, [&](std::string_view operand) { appendOperand(out, operand); }, [&](char c) { out += c; });
}

// The same as a text, each operand text replaced by mapOperand of it.
template <typename MapOperand>
std::string MapOperands(std::string_view expression, MapOperand mapOperand) {
  std::string result;
  AppendMappedOperands(result, expression,
                       [&](std::string& out, std::string_view operand) { out += mapOperand(std::string(operand)); });
  return result;
}

}  // namespace tavix
