#include "vm/ExpressionParser.h"

#include <algorithm>

#include "common/Trim.h"
#include "vm/FloatingPoint.h"
#include "vm/NamedFunctions.h"
#include "vm/NumberText.h"

namespace tavix::vm {
namespace {

// Only the letters A to Z change; every other byte stays.
std::string LowerCase(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

TExpressionParser::TExpressionParser() {
  AddFunction("sqrt", 1, BuiltinSqrt);
  AddFunction("sin", 1, BuiltinSin);
  AddFunction("cos", 1, BuiltinCos);
  AddFunction("asin", 1, BuiltinAsin);
  AddFunction("acos", 1, BuiltinAcos);
  AddFunction("atan", 1, BuiltinAtan);
  AddFunction("min", 2, BuiltinMin);
  AddFunction("max", 2, BuiltinMax);
  AddFunction("nww", 2, BuiltinNww);
  AddFunction("nwd", 2, BuiltinNwd);
  AddFunction("sqr", 1, BuiltinSqr);
  AddFunction("round", 1, BuiltinRound);
  AddFunction("pi", 0, BuiltinPi);
  AddFunction("abs", 1, BuiltinAbs);
}

// Appends an entry; an earlier entry of the same name keeps answering FindFunction.
void TExpressionParser::AddFunction(std::string_view name, int32_t paramCount, TFunction::Routine callback) {
  Functions.push_back(TFunction{LowerCase(name), paramCount, callback});
}

// The index of the first entry with the name, letters matched without regard to case; -1 for none.
int32_t TExpressionParser::FindFunction(std::string_view name) const {
  const std::string lower = LowerCase(name);
  for (size_t i = 0; i < Functions.size(); ++i) {
    if (Functions[i].Name == lower) return static_cast<int32_t>(i);
  }
  return -1;
}

bool TExpressionParser::IsFunction(std::string_view name) const { return FindFunction(name) != -1; }

void TExpressionParser::PushItem(const std::string& item) { Stack.Add(item); }

// The top entry, or the empty text on an empty stack.
std::string TExpressionParser::PeekItem() const { return Stack.Empty() ? std::string() : Stack.Get(Stack.Count() - 1); }

// Takes the top entry into item; on an empty stack item keeps its value.
void TExpressionParser::PopItem(std::string& item) {
  if (Stack.Empty()) return;
  item = Stack.Get(Stack.Count() - 1);
  Stack.Delete(Stack.Count() - 1);
}

void TExpressionParser::PushNumber(long double value) { Stack.Add(NumberText(value)); }

// The top entry read as a Number text, or 0 on an empty stack.
long double TExpressionParser::PeekNumber() const {
  return Stack.Empty() ? 0 : ReadNumberText(Stack.Get(Stack.Count() - 1));
}

// Like PeekNumber, and removes the entry.
long double TExpressionParser::PopNumber() {
  if (Stack.Empty()) return 0;
  long double value = PeekNumber();
  Stack.Delete(Stack.Count() - 1);
  return value;
}

// Calls a registered function with its arguments from the number stack, the value pushed
// last as element 0. Too few values record code 4 and give 0 without calling it. An index
// that names no entry (the callers' -1) gives 0 and changes nothing.
long double TExpressionParser::CallFunction(int32_t index) {
  return CallFunctionWith(
      index, [this] { return !Stack.Empty(); }, [this] { return PopNumber(); });
}

void TExpressionParser::SetError(int32_t code, int32_t number, const std::string& text) {
  ErrorCode = code;
  ErrorNumber = number;
  ErrorText = text;
}

void TExpressionParser::ClearError() { SetError(kNoError, 0, std::string()); }

// After a conversion error Expression holds the postfix text made so far, and after an
// unchecked error of the evaluation the text that it worked on; otherwise Expression is left
// as it was. The numbers go from one pass to the other as values. Both passes, and the caller's rounding of the value, run
// with the x87 state that the evaluator's fault tests rely on.
long double TExpressionParser::Evaluate(const std::string& expression) {
  bool asItStands = false;
  return Evaluate(expression, items_, asItStands);
}

long double TExpressionParser::Evaluate(const std::string& expression, PostfixItems& items, bool& asItStands) {
  ResetFloatUnit();
  asItStands = ConvertToItems(expression, items);
  if (ErrorCode != kNoError) {
    Expression = PostfixText(items);
    return 0;
  }
  return EvaluateKeepingText(items);
}

long double TExpressionParser::EvaluateConverted(const PostfixItems& items) {
  ResetFloatUnit();
  return EvaluateKeepingText(items);
}

long double TExpressionParser::EvaluateKeepingText(const PostfixItems& items) {
  try {
    return EvaluateItems(items);
  } catch (...) {
    // An unchecked error leaves the text that the evaluation was working on.
    Expression = Trim(PostfixText(items)) + " ";
    throw;
  }
}

}  // namespace tavix::vm
