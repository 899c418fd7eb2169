// The two passes of the evaluator: infix to postfix text, and the postfix evaluation.
#include <gtest/gtest.h>

#include <string>

#include "tests/vm/RaisedError.h"
#include "vm/ExpressionParser.h"
#include "vm/NumberText.h"
#include "vm/PostfixConversion.h"

namespace tavix::vm {
namespace {

using test::RaisedError;

// One row of the conversion table. The rows show what the error fields mean: code 1 is a surplus
// of "(" and 2 a surplus of ")", with the surplus as the number; 3 is an unknown name; 4 is too
// few arguments, with the number needed; 5 is two operators in a row, with the position of the
// second one counted from 1 and an excerpt around it.
struct ExpressionCase {
  const char* expression;
  const char* postfix;  // what ToPostfix gives, also after a failure
  const char* value;    // Evaluate's value as its Number text
  int32_t errorCode;
  int32_t errorNumber;
  const char* errorText;
};

// Converts with one parser and evaluates with another, so the state that ToPostfix leaves, errors
// included, cannot influence Evaluate.
void ExpectCase(const ExpressionCase& c) {
  SCOPED_TRACE(std::string("expression: ") + c.expression);
  TExpressionParser converter;
  EXPECT_EQ(converter.ToPostfix(c.expression), c.postfix);
  TExpressionParser parser;
  EXPECT_EQ(NumberText(parser.Evaluate(c.expression)), c.value);
  EXPECT_EQ(parser.ErrorCode, c.errorCode);
  EXPECT_EQ(parser.ErrorNumber, c.errorNumber);
  EXPECT_EQ(parser.ErrorText, c.errorText);
}

TEST(ExpressionPasses, ConvertAndEvaluate) {
  // The less obvious rows follow from a few rules. Parentheses do not hold a "%" together:
  // "2*(3%2)" becomes 2 3 * 2 %, so 6 % 2 = 0, and the "(" left in the text is ignored.
  // Intermediate results are rounded to 15 digits: 1/3 is stored as 0.333333333333333, and three
  // times that is 0.999999999999999. A number that is written with an exponent fails, because the
  // "E" of "1E15" is then read as a function name. In "12^-1" the "-" is the fourth character, and
  // the excerpt starts two characters before it.
  const ExpressionCase cases[] = {
      {"2+3*4", "2 3 4 * + ", "14", 0, 0, ""},
      {"2^3^2", "2 3 ^ 2 ^ ", "64", 0, 0, ""},  // every operator groups to the left
      {"(2+3)*4", "2 3 + 4 * ", "20", 0, 0, ""},
      {"8/4/2", "8 4 / 2 / ", "1", 0, 0, ""},
      {"7+3%2", "7 3 + 2 % ", "0", 0, 0, ""},  // "%" binds weakest of all
      {"-7%3", "0 7 - 3 % ", "2", 0, 0, ""},
      {"2(3+4)", "2 3 4 + * ", "14", 0, 0, ""},
      {"2*(-3)", "2 0 3 - * ", "-6", 0, 0, ""},
      {"sqrt(16)", "16 sqrt ", "4", 0, 0, ""},
      {"SQRT(16)", "16 SQRT ", "4", 0, 0, ""},
      {"nww(12,18)", "12 18 nww ", "36", 0, 0, ""},
      {"pi()*2", "pi 2 * ", "6.28318530717958", 0, 0, ""},
      {"2pi()", "2 pi ", "3.14159265358979", 0, 0, ""},
      {"pi+2*(3)", "2 3 pi * + ", "11.4247779607694", 0, 0, ""},  // the pending "pi" is called at the "("
      {"3<4", "3 4 < ", "0", 0, 0, ""},
      {"2*(3%2)", "2 3 ( * 2 % ", "0", 0, 0, ""},
      {"((1%2))", "1 ( ( 2 % ", "1", 0, 0, ""},
      {"2**3", "2 3 * ", "6", 0, 0, ""},
      {"2+*3", "2 3 + ", "5", 0, 0, ""},
      {"2***3", "2 ", "0", 5, 3, "2**3"},
      {"*5", "5 ", "5", 0, 0, ""},
      {"2 3", "2 3 ", "3", 0, 0, ""},
      {"2* -3", "2 * 3 - ", "-3", 0, 0, ""},  // a blank between the operators: no error
      {"007", "7 ", "7", 0, 0, ""},
      {".5", "0.5 ", "0.5", 0, 0, ""},
      {".", "0 ", "0", 0, 0, ""},
      {"", "0 ", "0", 0, 0, ""},
      {"   ", "0 ", "0", 0, 0, ""},
      {"*", "", "0", 0, 0, ""},
      {"1/3*3", "1 3 / 3 * ", "0.999999999999999", 0, 0, ""},
      {"1+2)*(3", "1 2 3 ( * + ", "7", 0, 0, ""},  // the counts balance
      {")2(", "2 ( * ", "0", 0, 0, ""},  // normalised )2*(
      {"x+sqrt(4)", "4 xsqrt + ", "0", 3, 0, "xsqrt"},
      {"foo(3)", "3 foo ", "0", 3, 0, "foo"},
      {"1000000000000000+1", "1E15 1 + ", "0", 3, 0, "E"},
      {"0.00001", "1E-5 ", "0", 3, 0, "E"},
      {"sqrt()", "sqrt ", "0", 4, 1, "sqrt"},
      {"min(5)", "5 min ", "0", 4, 2, "min"},
      {"max(2,7)-min(2,7)", "2 7 max 2 7 min - ", "5", 0, 0, ""},
      {"2*-3", "2 ", "0", 5, 3, "2*-3"},
      {"12^-1", "12 ", "0", 5, 4, "2^-1"},
      {"2--3", "2 ", "0", 5, 3, "2--3"},
      {"+-3", "", "0", 5, 2, "+-3"},  // only one position in front of the second operator
      {"(1+2", "1 2 ", "0", 1, 1, ""},
      {"((1", "1 ", "0", 1, 2, ""},
      {"(1+2))", "1 2 + ", "0", 2, 1, ""},
  };
  for (const ExpressionCase& c : cases) ExpectCase(c);
}

// This failure is raised as an exception and not recorded in ErrorCode, so a caller of Evaluate
// has to expect both kinds.
TEST(ExpressionPasses, AMalformedNumberRunIsAnUncheckedError) {
  TExpressionParser parser;
  EXPECT_EQ(RaisedError([&] { parser.Evaluate("1+1.2.3"); }),
            "EConvertError: '1.2.3' is not a valid floating point value");
}

// One row for the second pass alone: the postfix text is given directly, which also allows texts
// that the conversion would not produce.
struct PostfixCase {
  const char* postfix;
  const char* value;
  int32_t errorCode;
  int32_t errorNumber;
  const char* errorText;
};

TEST(ExpressionPasses, EvaluatePostfixText) {
  // The "%" rows fit a quotient rounded down: -7 / 3 gives -3, and -7 + 9 = 2. For 4294967299 % 1
  // the low 32 bits of the quotient are 3, which leaves 4294967296. A missing left operand counts
  // as 0, so "5 -" is -5. A comparison takes both operands and contributes 0, so "1 3 4 < +" stays
  // 1. The root of 2 has 14 digits here because its fifteenth is a dropped zero.
  const PostfixCase cases[] = {
      {"2 3 4 * + ", "14", 0, 0, ""},
      {"7 3 %", "1", 0, 0, ""},
      {"0 7 - 3 %", "2", 0, 0, ""},
      {"7 0 3 - %", "-2", 0, 0, ""},
      {"0 7 - 0 3 - %", "-1", 0, 0, ""},
      {"7.5 2 %", "1.5", 0, 0, ""},
      {"4294967299 1 %", "4294967296", 0, 0, ""},  // only the low 32 bits of the quotient count
      {"10 4 /", "2.5", 0, 0, ""},
      {"0 0 ^", "1", 0, 0, ""},
      {"0 2 ^", "0", 0, 0, ""},
      {"2 0 1 - ^", "0.5", 0, 0, ""},
      {"0 2 - 3 ^", "-8", 0, 0, ""},
      {"2 0.5 ^", "1.4142135623731", 0, 0, ""},
      {"2 10 ^", "1024", 0, 0, ""},
      {"0.1 5000 ^", "0", 0, 0, ""},  // too small: quietly 0
      {"2 3", "3", 0, 0, ""},
      {"5 -", "-5", 0, 0, ""},
      {"+", "0", 0, 0, ""},
      {"3 4 <", "0", 0, 0, ""},
      {"1 3 4 < +", "1", 0, 0, ""},
      {"1 3 4 > +", "1", 0, 0, ""},
      {"16 sqrt", "4", 0, 0, ""},
      {"16 SQRT", "4", 0, 0, ""},
      {"12 18 nww", "36", 0, 0, ""},
      {"pi 2 *", "6.28318530717958", 0, 0, ""},
      {"2 ( 3 *", "6", 0, 0, ""},
      {"", "0", 0, 0, ""},
      {"  4  ", "4", 0, 0, ""},
      {"3 foo", "0", 3, 0, "foo"},
      {"1E15 1 +", "0", 3, 0, "E"},
      {"1E-5 1 +", "0", 3, 0, "E"},
      {"sqrt", "0", 4, 1, "sqrt"},
      {"SQRT", "0", 4, 1, "sqrt"},
      {"16 sqrt+", "16", 0, 0, ""},  // a name ended by an operator is not called
  };
  for (const PostfixCase& c : cases) {
    SCOPED_TRACE(std::string("postfix: ") + c.postfix);
    TExpressionParser parser;
    // EvaluatePostfix takes its input from Expression. The parser is new for each row, so no error
    // or stack item carries over.
    parser.Expression = c.postfix;
    EXPECT_EQ(NumberText(parser.EvaluatePostfix()), c.value);
    EXPECT_EQ(parser.ErrorCode, c.errorCode);
    EXPECT_EQ(parser.ErrorNumber, c.errorNumber);
    EXPECT_EQ(parser.ErrorText, c.errorText);
  }
}

TEST(ExpressionPasses, ArithmeticFaultsAreUncheckedErrors) {
  // Negative operands are built by subtraction, as in "0 1 -", because the "-" in a postfix text
  // is an operator. A nonzero number divided by zero and zero divided by zero raise different
  // errors. 10^3000 still fits an extended number, but the product of two of them, 10^6000, does
  // not.
  const struct {
    const char* postfix;
    const char* error;
  } cases[] = {
      {"10 0 /", test::kZeroDivide},
      {"10 0 %", test::kZeroDivide},
      {"0 0 2 - ^", test::kZeroDivide},     // 0 to a negative whole power
      {"0 0 0.5 - ^", test::kZeroDivide},   // 0 to a negative power that is not whole
      {"0 0 /", test::kInvalidOp},
      {"0 0 %", test::kInvalidOp},
      {"0 1 - 0.5 ^", test::kInvalidOp},
      {"10000000000000000000 1 %", test::kInvalidOp},  // a quotient beyond 64 bits
      {"0 1 - sqrt", test::kInvalidOp},
      {"10 5000 ^", test::kOverflow},
      {"10 3000 ^ 10 3000 ^ *", test::kOverflow},
      {"10 0 5000 - ^", test::kOverflow},  // the power overflows before its reciprocal
  };
  for (const auto& c : cases) {
    TExpressionParser parser;
    parser.Expression = c.postfix;
    EXPECT_EQ(RaisedError([&] { parser.EvaluatePostfix(); }), c.error) << c.postfix;
  }
}

TEST(ExpressionPasses, PriorityAndNumberTextHelpers) {
  EXPECT_EQ(OperatorPriority("+"), 0);
  EXPECT_EQ(OperatorPriority("-"), 0);
  EXPECT_EQ(OperatorPriority("*"), 1);
  EXPECT_EQ(OperatorPriority("/"), 1);
  EXPECT_EQ(OperatorPriority("^"), 2);
  // "%" shares -1 with "(" and with texts that are no operator, which is why it binds weakest:
  // "7+3%2" is (7+3) % 2 = 0.
  for (const char* item : {"%", "<", ">", "(", "sqrt", "", "++"}) EXPECT_EQ(OperatorPriority(item), -1) << item;
  // The check looks at the characters, not the value: "1.2.3" passes although converting it raises
  // an error, while a sign or an exponent is refused.
  for (const char* text : {"12", "1.2.3", "."}) EXPECT_TRUE(IsNumberText(text)) << text;
  for (const char* text : {"", "1e5", "-1"}) EXPECT_FALSE(IsNumberText(text)) << text;

  int position = 3;
  // Positions count from 1, so 3 is the "1" of "12.5". The four characters read move the position
  // to 7, the "+" behind the number.
  EXPECT_EQ(ReadNumber("ab12.5+1", position), 12.5L);
  EXPECT_EQ(position, 7);
}

}  // namespace
}  // namespace tavix::vm
