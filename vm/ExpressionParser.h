// The expression evaluator behind EVAL: one object per expression. ToPostfix turns the
// infix text into postfix text with Stack as the operator stack; EvaluatePostfix computes
// that text with Stack as the number stack, whose entries are Number texts, so every
// intermediate value is rounded to 15 significant digits. Expression errors are recorded
// in the error fields and give 0; arithmetic faults are raised as unchecked errors.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/LineList.h"
#include "vm/FloatingPoint.h"
#include "vm/PostfixItems.h"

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
  // The same, converting into the caller's items; asItStands tells whether the
  // normalisation left the expression as it was.
  long double Evaluate(const std::string& expression, PostfixItems& items, bool& asItStands);
  // The second pass over items of a conversion without error, as Evaluate runs it.
  long double EvaluateConverted(const PostfixItems& items);
  // The first pass (PostfixConversion.cpp), as text.
  std::string ToPostfix(const std::string& expression);
  // The second pass, over Expression (PostfixEvaluation.cpp).
  long double EvaluatePostfix();

  // The first pass into items; on an error the items made up to the failure. True when
  // the normalisation left the expression as it was, so that positions in it count.
  bool ConvertToItems(const std::string& expression, PostfixItems& items);
  // The second pass over items that ConvertToItems made.
  long double EvaluateItems(const PostfixItems& items);

  LineList Stack;
  std::vector<TFunction> Functions;
  int32_t ErrorCode = kNoError;
  int32_t ErrorNumber = 0;
  std::string ErrorText;
  std::string Expression;

 private:
  // The passes' own stacks: the conversion's operators, "(" and names; the evaluation's
  // values as they were pushed, each rounded through its Number text when it is taken.
  void PushValue(long double value) { values_.push_back(value); }
  long double PopValue();
  long double EvaluateKeepingText(const PostfixItems& items);
  // Applies the operator character c, or else calls the function (-1 for none); false
  // when the pass ends with an error.
  bool Delimit(char c, int32_t function);
  template <typename HasValue, typename TakeValue>
  long double CallFunctionWith(int32_t index, HasValue hasValue, TakeValue takeValue);

  std::vector<std::string> operatorStack_;
  std::vector<long double> values_;
  PostfixItems items_;
};

// CallFunction over either stack of the evaluator.
template <typename HasValue, typename TakeValue>
inline long double TExpressionParser::CallFunctionWith(int32_t index, HasValue hasValue, TakeValue takeValue) {
  if (index < 0 || index >= static_cast<int32_t>(Functions.size())) return 0;
  const TFunction& function = Functions[static_cast<size_t>(index)];
  TParam params(static_cast<size_t>(std::max(function.ParamCount, 0)), 0.0L);
  for (long double& param : params) {
    if (!hasValue()) {
      SetError(kTooFewValues, function.ParamCount, function.Name);
      return 0;
    }
    param = takeValue();
  }
  if (function.Callback == nullptr) return 0;
  // The routine is an opaque call, so its arithmetic stays between the clear and the test.
  ClearFloatFaults();
  volatile long double result = function.Callback(params);
  RaiseFloatFaults();
  return result;
}

}  // namespace tavix::vm
