// The second pass of the evaluator: reads the postfix text from left to right, collects
// numbers and names, and applies an operator or calls a function at each delimiter.
#include <cmath>

#include "common/Trim.h"
#include "vm/ExpressionCharacters.h"
#include "vm/ExpressionParser.h"
#include "vm/FloatingPoint.h"
#include "vm/NumberText.h"
#include "vm/PostfixConversion.h"

namespace tavix::vm {
namespace {

constexpr long double kLargestWholeExponent = 2147483647;

// a - b x q with q the floor of a / b taken as a signed 32-bit integer: the quotient is
// truncated to 64 bits, of which the low 32 count, and lowered by 1 when it is negative
// and not whole. The result has the sign of b while the quotient fits 32 bits.
long double Modulo(long double a, long double b) {
  const long double quotient = Checked([](long double x, long double y) { return x / y; }, a, b);
  uint32_t q = static_cast<uint32_t>(Low32(TruncToInt64(quotient)));
  if (quotient < 0 && quotient != std::trunc(quotient)) --q;
  const long double whole = static_cast<int32_t>(q);
  return Checked([whole](long double x, long double y) { return x - y * whole; }, a, b);
}

// A whole exponent by repeated squaring over the bits of its magnitude.
long double WholePower(long double base, long double exponent) {
  uint32_t bits = static_cast<uint32_t>(std::fabs(exponent));
  long double result = 1;
  long double factor = base;
  while (bits != 0) {
    if (bits & 1u) result *= factor;
    bits >>= 1;
    if (bits != 0) factor *= factor;
  }
  return exponent < 0 ? 1 / result : result;
}

// a to the power b: 1 for b = 0, 0 for 0 to a positive power, repeated squaring for a
// whole exponent up to 2147483647 in magnitude, e^(b ln a) otherwise.
long double Power(long double a, long double b) {
  if (b == 0) return 1;
  if (a == 0 && b > 0) return 0;
  return Checked(
      [](long double x, long double y) {
        if (y == std::trunc(y) && std::fabs(y) <= kLargestWholeExponent) return WholePower(x, y);
        return std::exp(y * std::log(x));
      },
      a, b);
}

// The operator table; a is the left operand, b the right.
long double ApplyOperator(char op, long double a, long double b) {
  switch (op) {
    case '+': return Checked([](long double x, long double y) { return x + y; }, a, b);
    case '-': return Checked([](long double x, long double y) { return x - y; }, a, b);
    case '*': return Checked([](long double x, long double y) { return x * y; }, a, b);
    case '/': return Checked([](long double x, long double y) { return x / y; }, a, b);
    case '%': return Modulo(a, b);
    default: return Power(a, b);
  }
}

}  // namespace

long double TExpressionParser::PopValue() {
  if (values_.empty()) return 0;
  const long double value = values_.back();
  values_.pop_back();
  return ThroughNumberText(value);
}

bool TExpressionParser::Delimit(char c, int32_t function) {
  if (IsOperatorCharacter(c)) {
    const long double b = PopValue();
    const long double a = PopValue();
    if (c != '<' && c != '>') PushValue(ApplyOperator(c, a, b));
  } else if (function != -1) {
    PushValue(CallFunctionWith(
        function, [this] { return !values_.empty(); }, [this] { return PopValue(); }));
    if (ErrorCode != kNoError) {
      ErrorText = Functions[static_cast<size_t>(function)].Name;
      return false;
    }
  }
  return true;
}

// The value of the postfix text in Expression (left trimmed, with one blank added), or 0
// with code 3 at a name that is no function and code 4 when a function finds too few values.
long double TExpressionParser::EvaluatePostfix() {
  ClearError();
  Expression = Trim(Expression) + " ";
  Stack.Clear();
  values_.clear();
  std::string number;
  std::string name;
  for (char c : Expression) {
    if (IsNumberCharacter(c)) {
      number += c;
      continue;
    }
    if (IsLetter(c)) {
      name += c;
      continue;
    }
    if (IsNumberText(number)) PushValue(ReadNumberText(number));
    int32_t function = -1;
    if (!name.empty()) {
      function = FindFunction(name);
      if (function == -1) {
        SetError(kNoSuchFunction, 0, name);
        return 0;
      }
    }
    if (!Delimit(c, function)) return 0;
    number.clear();
    name.clear();
  }
  return PopValue();
}

// The same pass over the items of the conversion, each item ended by its blank: a number
// whose Number text has an "E" meets that letter as a name that is no function.
long double TExpressionParser::EvaluateItems(const PostfixItems& items) {
  ClearError();
  values_.clear();
  for (const PostfixItem& item : items) {
    switch (item.kind) {
      case PostfixItem::Kind::Number:
        if (item.scientific) {
          SetError(kNoSuchFunction, 0, "E");
          return 0;
        }
        PushValue(item.value);
        break;
      case PostfixItem::Kind::Operator:
        Delimit(item.op, -1);
        break;
      case PostfixItem::Kind::Name:
        if (item.function == -1) {
          SetError(kNoSuchFunction, 0, item.name);
          return 0;
        }
        if (!Delimit(' ', item.function)) return 0;
        break;
      case PostfixItem::Kind::Open: break;
    }
  }
  return PopValue();
}

}  // namespace tavix::vm
