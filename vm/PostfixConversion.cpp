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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether one of the replacements of Normalise would change the text; one look at each
// character, so the usual expression is taken as it stands.
bool NeedsNormalising(std::string_view text) {
  if (text.empty() || IsTrimmed(text.front()) || IsTrimmed(text.back())) return true;
  if (text.front() == '-' || text.front() == '*') return true;
  for (size_t i = 1; i < text.size(); ++i) {
    const char before = text[i - 1];
    if ((text[i] == '(' && IsDigit(before)) || (text[i] == '-' && before == '(')) return true;
    if (text[i] == '*' && before != '<' && before != '>' && IsOperatorCharacter(before)) return true;
  }
  return false;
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

// An item of the operator stack ("(", an operator or a name) as it goes to the output.
PostfixItem StackItem(const TExpressionParser& parser, const std::string& item) {
  PostfixItem out;
  if (item == "(") return out;
  if (item.size() == 1 && IsOperatorCharacter(item[0])) {
    out.kind = PostfixItem::Kind::Operator;
    out.op = item[0];
    return out;
  }
  out.kind = PostfixItem::Kind::Name;
  out.function = parser.FindFunction(item);
  out.name = item;
  return out;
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
  const int start = position;
  while (IsNumberCharacter(CharAt(expression, position))) ++position;
  return ReadNumberText(expression.substr(static_cast<size_t>(start) - 1, static_cast<size_t>(position - start)));
}

std::string PostfixText(const PostfixItems& items) {
  std::string text;
  for (const PostfixItem& item : items) {
    switch (item.kind) {
      case PostfixItem::Kind::Number: text += NumberText(item.read); break;
      case PostfixItem::Kind::Operator: text += item.op; break;
      case PostfixItem::Kind::Name: text += item.name; break;
      case PostfixItem::Kind::Open: text += '('; break;
    }
    text += ' ';
  }
  return text;
}

std::string TExpressionParser::ToPostfix(const std::string& expression) {
  PostfixItems items;
  ConvertToItems(expression, items);
  std::string text = PostfixText(items);
  if (ErrorCode == kNoError) Expression = text;
  return text;
}

// The scan over the normalised expression; on an error (codes 1, 2, 5) items holds the
// output made up to the failure.
bool TExpressionParser::ConvertToItems(const std::string& expression, PostfixItems& items) {
  ClearError();
  Stack.Clear();
  items.clear();
  const bool normalise = NeedsNormalising(expression);
  const std::string normalised = normalise ? Normalise(expression) : std::string();
  const std::string& text = normalise ? normalised : expression;
  const int length = static_cast<int>(text.size());
  std::vector<std::string>& stack = operatorStack_;
  stack.clear();
  std::string pendingName;
  int32_t depth = 0;
  auto popToOutput = [&] {
    items.push_back(StackItem(*this, stack.back()));
    stack.pop_back();
  };

  for (int position = 1;; ++position) {
    char c = CharAt(text, position);
    if (IsNumberCharacter(c)) {
      PostfixItem& number = items.emplace_back();
      number.kind = PostfixItem::Kind::Number;
      number.position = position;
      number.read = ReadNumber(text, position);
      number.scientific = HasScientificText(number.read);
      if (!number.scientific) number.value = ThroughNumberText(number.read);
      c = CharAt(text, position);  // the character after the run is classified in this step
    }
    if (IsOperatorCharacter(c)) {
      if (IsOperatorCharacter(CharAt(text, position - 1))) {
        SetError(kTwoOperators, position, Copy(Copy(text, 1, position + 1), position - 2, 4));
        return !normalise;
      }
      const std::string op(1, c);
      while (!stack.empty() && OperatorPriority(stack.back()) >= OperatorPriority(op)) popToOutput();
      stack.push_back(op);
    } else if (IsLetter(c)) {
      pendingName += c;
    } else if (c == '(') {
      if (!pendingName.empty()) stack.push_back(pendingName);
      pendingName.clear();
      stack.emplace_back("(");
      ++depth;
    } else if (c == ')') {
      if (depth > 0) {
        while (!stack.empty()) {
          const bool open = stack.back() == "(";
          if (open) {
            stack.pop_back();
            break;
          }
          popToOutput();
        }
        if (!stack.empty() && IsFunction(stack.back())) popToOutput();
      }
      --depth;
    }
    if (position >= length) break;
  }

  ErrorNumber = std::abs(depth);
  if (depth != 0) {
    ErrorCode = depth > 0 ? kOpenParenthesis : kSurplusParenthesis;
    return !normalise;
  }
  while (!stack.empty()) popToOutput();
  return !normalise;
}

}  // namespace tavix::vm
