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
  for (char c : TrimmedView(expression)) {
    if (c != ' ') compact += c;
  }
  if (compact.empty()) return;
  std::string operand;
  for (char c : compact) {
    if (!IsOperatorCharacter(c)) {
      operand += c;
      continue;
    }
    onOperand(operand);
    onOperator(c);
    operand.clear();
  }
  onOperand(operand);
}

// The expression trimmed and without blanks, each operand text replaced by mapOperand of it,
// the operators kept in their places. An empty text stays empty.
template <typename MapOperand>
std::string MapOperands(std::string_view expression, MapOperand mapOperand) {
  std::string result;
  VisitOperands(
      expression, [&](const std::string& operand) { result += mapOperand(operand); }, [&](char c) { result += c; });
  return result;
}

}  // namespace tavix
