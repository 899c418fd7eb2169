/*
 * Checks the building blocks of TExpressionParser one at a time: the function table, the stack of
 * texts, function calls and the error fields. Within a test the steps often share one parser, so
 * later expectations depend on what earlier calls left on the stack or in the error fields.
 */
#include "vm/ExpressionParser.h"

#include <gtest/gtest.h>

#include "tests/vm/RaisedError.h"
#include "vm/NamedFunctions.h"
#include "vm/NumberText.h"

namespace tavix::vm {
namespace {

// The order of the table matters as well as its content: other tests here call functions by index,
// such as 8 for nww and 12 for pi.
TEST(ExpressionParser, StartsWithTheFourteenFunctionsAndNoError) {
  TExpressionParser parser;
  ASSERT_EQ(parser.Functions.size(), 14u);
  const char* names[] = {"sqrt", "sin", "cos", "asin", "acos", "atan", "min",
                         "max",  "nww", "nwd", "sqr",  "round", "pi",  "abs"};
  const int32_t counts[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 0, 1};
  for (size_t i = 0; i < 14; ++i) {
    EXPECT_EQ(parser.Functions[i].Name, names[i]);
    EXPECT_EQ(parser.Functions[i].ParamCount, counts[i]) << names[i];
  }
  EXPECT_TRUE(parser.Stack.Empty());
  EXPECT_EQ(parser.ErrorCode, 0);
  EXPECT_EQ(parser.ErrorNumber, 0);
  EXPECT_EQ(parser.ErrorText, "");
  EXPECT_EQ(parser.Expression, "");
}

// The lookup gives the index of the first match, or -1 when there is none.
TEST(ExpressionParser, FindsFunctionsWithoutRegardToCase) {
  TExpressionParser parser;
  EXPECT_EQ(parser.FindFunction("SQRT"), 0);
  EXPECT_EQ(parser.FindFunction("Sqrt"), 0);
  EXPECT_EQ(parser.FindFunction("abs"), 13);
  EXPECT_EQ(parser.FindFunction("sqrt2"), -1);
  EXPECT_EQ(parser.FindFunction(""), -1);
  EXPECT_FALSE(parser.IsFunction("foo"));

  // A later entry of the same name is appended lower-cased but never found.
  parser.AddFunction("Sqrt", 0, BuiltinPi);
  ASSERT_EQ(parser.Functions.size(), 15u);
  EXPECT_EQ(parser.Functions[14].Name, "sqrt");
  EXPECT_EQ(parser.FindFunction("sqrt"), 0);
  parser.AddFunction("MyF_1", 0, BuiltinPi);
  EXPECT_EQ(parser.Functions[15].Name, "myf_1");
}

TEST(ExpressionParser, StackOperationsOnAnEmptyStackChangeNothing) {
  TExpressionParser parser;
  EXPECT_EQ(parser.PopNumber(), 0);
  EXPECT_EQ(parser.PeekNumber(), 0);
  EXPECT_EQ(parser.PeekItem(), "");
  // The "(" is a marker: popping from an empty stack must leave the caller's string as it was.
  std::string item = "(";
  parser.PopItem(item);
  EXPECT_EQ(item, "(");

  parser.PushItem("+");
  parser.PushItem("sqrt");
  EXPECT_EQ(parser.PeekItem(), "sqrt");
  parser.PopItem(item);
  EXPECT_EQ(item, "sqrt");
  EXPECT_EQ(parser.PeekItem(), "+");
}

// Every number on the stack is its Number text: a value pushed comes back rounded.
TEST(ExpressionParser, NumbersGoOntoTheStackAsTheirNumberText) {
  TExpressionParser parser;
  parser.PushNumber(1.0L / 3);
  EXPECT_EQ(parser.Stack.Get(0), "0.333333333333333");
  // The expected value is read from the same text, because the popped number carries only those 15
  // digits and differs from 1.0L / 3.
  EXPECT_EQ(parser.PeekNumber(), ReadNumberText("0.333333333333333"));
  EXPECT_NE(parser.PopNumber(), 1.0L / 3);
  EXPECT_TRUE(parser.Stack.Empty());

  parser.PushNumber(1e15L);
  parser.PushNumber(0.00001L);
  parser.PushNumber(-0.0L);
  // The text lists the bottom item first and ends each one with CR LF. From 1E15 on the exponent
  // form appears, and negative zero loses its sign.
  EXPECT_EQ(parser.Stack.Text(), "1E15\r\n1E-5\r\n0\r\n");

  parser.PushItem("x");
  EXPECT_EQ(test::RaisedError([&] { parser.PopNumber(); }),
            "EConvertError: 'x' is not a valid floating point value");
}

TEST(ExpressionParser, CallFunctionTakesTheTopAsTheLastArgument) {
  TExpressionParser parser;
  parser.PushNumber(12);
  parser.PushNumber(18);
  // 36 is the smallest multiple that 12 and 18 share; both arguments leave the stack.
  EXPECT_EQ(parser.CallFunction(8), 36);  // nww(12, 18)
  EXPECT_TRUE(parser.Stack.Empty());
  EXPECT_EQ(parser.ErrorCode, 0);

  parser.PushNumber(18);
  EXPECT_EQ(parser.CallFunction(8), 0);
  EXPECT_EQ(parser.ErrorCode, 4);
  // The error number is the count of parameters the function needs, 2, not the one value that was
  // found.
  EXPECT_EQ(parser.ErrorNumber, 2);
  EXPECT_EQ(parser.ErrorText, "nww");
  EXPECT_TRUE(parser.Stack.Empty());  // the value taken so far is dropped

  for (int32_t index : {6, 7}) {  // min and max take two values too
    // A new parser for each index, so an error left by the first call cannot satisfy the checks of
    // the second.
    TExpressionParser fresh;
    fresh.PushNumber(1);
    EXPECT_EQ(fresh.CallFunction(index), 0);
    EXPECT_EQ(fresh.ErrorCode, 4);
    EXPECT_EQ(fresh.ErrorNumber, 2);
  }
}

TEST(ExpressionParser, CallFunctionWithoutAnEntryOrWithoutParametersTakesNothing) {
  TExpressionParser parser;
  parser.PushNumber(5);
  // An error planted beforehand shows that a call with an invalid index neither clears nor
  // replaces the error fields.
  parser.SetError(3, 7, "kept");
  EXPECT_EQ(parser.CallFunction(-1), 0);
  EXPECT_EQ(parser.CallFunction(99), 0);
  EXPECT_EQ(parser.Stack.Count(), 1);
  EXPECT_EQ(parser.ErrorCode, 3);
  EXPECT_EQ(parser.ErrorText, "kept");

  TExpressionParser empty;
  // Compared as Number text, which has 15 significant digits, rather than as an exact long double.
  EXPECT_EQ(NumberText(empty.CallFunction(12)), "3.14159265358979");  // pi
  EXPECT_EQ(empty.ErrorCode, 0);
}

TEST(ExpressionParser, EvaluateKeepsExpressionUnlessTheConversionFails) {
  TExpressionParser parser;
  parser.Expression = "before";
  EXPECT_EQ(parser.Evaluate("2+3"), 5);
  EXPECT_EQ(parser.Expression, "before");

  EXPECT_EQ(parser.Evaluate("foo(3)"), 0);  // an evaluation error
  EXPECT_EQ(parser.ErrorCode, 3);
  EXPECT_EQ(parser.Expression, "before");

  EXPECT_EQ(parser.Evaluate("1+(2*3"), 0);  // a conversion error
  EXPECT_EQ(parser.ErrorCode, 1);
  // What remains is the postfix text written before the failure: the three numbers are out, while
  // "+" and "*" were still pending.
  EXPECT_EQ(parser.Expression, "1 2 3 ");

  EXPECT_EQ(parser.Evaluate("4*2"), 8);  // each pass starts afresh
  // The error code 1 of the previous call is gone, so a caller need not reset the parser between
  // expressions.
  EXPECT_EQ(parser.ErrorCode, 0);
}

}  // namespace
}  // namespace tavix::vm
