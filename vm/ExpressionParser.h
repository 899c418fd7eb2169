// The expression evaluator behind EVAL: one object per expression. ToPostfix turns the
// infix text into postfix text with Stack as the operator stack; EvaluatePostfix computes
// that text with Stack as the number stack, whose entries are Number texts, so every
// intermediate value is rounded to 15 significant digits. Expression errors are recorded
// in the error fields and give 0; arithmetic faults are raised as unchecked errors.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/LineList.h"

namespace tavix::vm {

// The argument values of a named function; element 0 is the value pushed last.
using TParam = std::vector<long double>;

struct TFunction {
  using Routine = long double (*)(const TParam& params);

  std::string Name;  // lower case
  int32_t ParamCount = 0;
  Routine Callback = nullptr;
};

// Error codes of the two passes; ErrorNumber and ErrorText say more (see each pass).
enum ExpressionError : int32_t {
  kNoError = 0,
  kOpenParenthesis = 1,   // ErrorNumber: the "(" left open
  kSurplusParenthesis = 2,  // ErrorNumber: the surplus ")"
  kNoSuchFunction = 3,    // ErrorText: the name as written
  kTooFewValues = 4,      // ErrorNumber: the parameter count; ErrorText: the registered name
  kTwoOperators = 5,      // ErrorNumber: position of the second; ErrorText: the text around it
};

class TExpressionParser {
 public:
  // An empty stack, no error, and the fourteen named functions.
  TExpressionParser();

  void AddFunction(std::string_view name, int32_t paramCount, TFunction::Routine callback);
  int32_t FindFunction(std::string_view name) const;
  bool IsFunction(std::string_view name) const;

  void PushItem(const std::string& item);
  std::string PeekItem() const;
  void PopItem(std::string& item);
  void PushNumber(long double value);
  long double PeekNumber() const;
  long double PopNumber();

  long double CallFunction(int32_t index);

  void SetError(int32_t code, int32_t number, const std::string& text);
  void ClearError();

  // The value of an infix expression, or 0 when either pass records an error.
  long double Evaluate(const std::string& expression);
  // The first pass (PostfixConversion.cpp).
  std::string ToPostfix(const std::string& expression);
  // The second pass, over Expression (PostfixEvaluation.cpp).
  long double EvaluatePostfix();

  LineList Stack;
  std::vector<TFunction> Functions;
  int32_t ErrorCode = kNoError;
  int32_t ErrorNumber = 0;
  std::string ErrorText;
  std::string Expression;
};

}  // namespace tavix::vm
