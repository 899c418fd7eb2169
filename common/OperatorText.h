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

// The expression trimmed and without blanks, each operand text between operator characters
// (an empty one too: before a leading, between two adjacent and after a trailing operator)
// replaced by mapOperand of it, the operators kept in their places. An empty text stays empty.
template <typename MapOperand>
std::string MapOperands(std::string_view expression, MapOperand mapOperand) {
  std::string compact;
  for (char c : Trim(expression)) {
    if (c != ' ') compact += c;
  }
  if (compact.empty()) return {};
  std::string result;
  std::string operand;
  for (char c : compact) {
    if (!IsOperatorCharacter(c)) {
      operand += c;
      continue;
    }
    result += mapOperand(operand);
    result += c;
    operand.clear();
  }
  result += mapOperand(operand);
  return result;
}

}  // namespace tavix
