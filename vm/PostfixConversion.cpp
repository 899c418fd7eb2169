// The first pass of the evaluator: normalisation, then a scan that moves numbers to the
// output at once and operators, "(" and function names through the operator stack.
#include "vm/PostfixConversion.h"

#include <cstdlib>

#include "common/TextPositions.h"
#include "common/Trim.h"
#include "vm/ExpressionCharacters.h"
#include "vm/ExpressionParser.h"
#include "vm/NumberText.h"

namespace tavix::vm {
namespace {

// The character at a 1-based position; NUL outside the text.
char CharAt(std::string_view text, int position) {
  return position >= 1 && static_cast<size_t>(position) <= text.size() ? text[static_cast<size_t>(position) - 1] : '\0';
}

// Replaces in place; most expressions hold none of the patterns, and then nothing is copied.
void ReplaceEvery(std::string& text, std::string_view from, std::string_view to) {
  if (text.find(from) != std::string::npos) text = ReplaceAll(text, from, to);
}

// The fixed series of replacements that the scan relies on: a leading "-" and "(-" get a
// 0 to subtract from, a digit before "(" an implicit "*", and a "*" after an operator goes.
std::string Normalise(const std::string& expression) {
  std::string text = Trim(expression);
  if (text.empty()) text.assign(1, '0');
  if (text[0] == '-') Insert(text, "0", 1);
  ReplaceEvery(text, "(-", "(0-");
  if (text.find('(') != std::string::npos) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      ReplaceEvery(text, std::string{digit, '('}, std::string{digit, '*', '('});
    }
  }
  if (text.find('*') != std::string::npos) {
    for (char op : std::string_view("+-*/%^")) ReplaceEvery(text, std::string{op, '*'}, std::string(1, op));
  }
  if (!text.empty() && text[0] == '*') Delete(text, 1, 1);
  return text;
}

}  // namespace

int32_t OperatorPriority(std::string_view item) {
  if (item == "+" || item == "-") return 0;
  if (item == "*" || item == "/") return 1;
  if (item == "^") return 2;
  return -1;
}

bool IsNumberText(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsNumberCharacter(c)) return false;
  }
  return true;
}

long double ReadNumber(std::string_view expression, int& position) {
  std::string run;
  for (char c = CharAt(expression, position); IsNumberCharacter(c); c = CharAt(expression, ++position)) run += c;
  return ReadNumberText(run);
}

// On success Expression holds the postfix text. On an error (codes 1, 2, 5) Expression is
// left alone and the result is the output made up to the failure.
std::string TExpressionParser::ToPostfix(const std::string& expression) {
  ClearError();
  Stack.Clear();
  const std::string text = Normalise(expression);
  const int length = static_cast<int>(text.size());
  std::string output;
  std::string pendingName;
  std::string item;
  int32_t depth = 0;
  auto emit = [&output](const std::string& piece) { output += piece + " "; };

  for (int position = 1;; ++position) {
    char c = CharAt(text, position);
    if (IsNumberCharacter(c)) {
      emit(NumberText(ReadNumber(text, position)));
      c = CharAt(text, position);  // the character after the run is classified in this step
    }
    if (IsOperatorCharacter(c)) {
      if (IsOperatorCharacter(CharAt(text, position - 1))) {
        SetError(kTwoOperators, position, Copy(Copy(text, 1, position + 1), position - 2, 4));
        return output;
      }
      const std::string op(1, c);
      while (!Stack.Empty() && OperatorPriority(PeekItem()) >= OperatorPriority(op)) {
        PopItem(item);
        emit(item);
      }
      PushItem(op);
    } else if (IsLetter(c)) {
      pendingName += c;
    } else if (c == '(') {
      if (!pendingName.empty()) PushItem(pendingName);
      pendingName.clear();
      PushItem("(");
      ++depth;
    } else if (c == ')') {
      if (depth > 0) {
        while (!Stack.Empty()) {
          PopItem(item);
          if (item == "(") break;
          emit(item);
        }
        if (!Stack.Empty() && IsFunction(PeekItem())) {
          PopItem(item);
          emit(item);
        }
      }
      --depth;
    }
    if (position >= length) break;
  }

  ErrorNumber = std::abs(depth);
  if (depth != 0) {
    ErrorCode = depth > 0 ? kOpenParenthesis : kSurplusParenthesis;
    return output;
  }
  while (!Stack.Empty()) {
    PopItem(item);
    emit(item);
  }
  Expression = output;
  return output;
}

}  // namespace tavix::vm
