/*
 * Checks the evaluator's named functions at two levels: by name through a parser, and by calling
 * LeastCommonMultiple and GreatestCommonDivisor directly on 32-bit integers. At the parser level,
 * results are compared as Number text and faults as the text of the raised error. The integer
 * functions take the operands the other way round: nww with 4, -6 gives the same -12 as
 * LeastCommonMultiple(-6, 4). Their search wraps at 32 bits, so results are checked against known
 * values and against a plain loop.
 */
#include "vm/NamedFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tests/vm/RaisedError.h"
#include "vm/NumberText.h"

namespace tavix::vm {
namespace {

using test::RaisedError;

// Calls a named function as the evaluation does: the arguments pushed in the order written.
long double Call(const char* name, std::vector<long double> arguments) {
  // Each call gets a fresh parser, so nothing is left over from an earlier case. The empty stack
  // afterwards shows that the function took all its arguments and that its result is returned, not
  // pushed. When the function raises an error, neither expectation is reached.
  TExpressionParser parser;
  for (long double argument : arguments) parser.PushNumber(argument);
  long double value = parser.CallFunction(parser.FindFunction(name));
  EXPECT_EQ(parser.ErrorCode, 0) << name;
  EXPECT_TRUE(parser.Stack.Empty()) << name;
  return value;
}

struct FunctionCase {
  const char* name;
  std::vector<long double> arguments;
  const char* value;  // as its Number text
};

// Sine and cosine give 0 once the magnitude reaches 2^63, so -2^63 tests the limit itself and
// 4.6e18 a value inside it. Rounding sends halves to the even neighbour: 2.5 to 2, 3.5 to 4.
TEST(NamedFunctions, ComputeTheirValues) {
  const long double twoTo63 = std::ldexp(1.0L, 63);
  const FunctionCase cases[] = {
      {"sqrt", {16}, "4"},
      {"sqrt", {2}, "1.4142135623731"},
      {"sin", {0}, "0"},
      {"sin", {1}, "0.841470984807897"},
      {"sin", {1e19L}, "0"},
      {"sin", {-twoTo63}, "0"},
      {"sin", {4.61168601842739e18L}, "0.972839765799262"},  // below 2^63: reduced
      {"cos", {0}, "1"},
      {"cos", {1e19L}, "0"},
      {"asin", {1}, "1.5707963267949"},
      {"asin", {-1}, "-1.5707963267949"},
      {"asin", {0.5L}, "0.523598775598299"},
      {"acos", {-1}, "3.14159265358979"},
      {"acos", {1}, "0"},
      {"acos", {0}, "1.5707963267949"},
      {"atan", {1}, "0.785398163397448"},
      {"min", {3, 9}, "3"},
      {"min", {9, 3}, "3"},
      {"min", {-2.5L, -7}, "-7"},
      {"max", {3, 9}, "9"},
      {"max", {9, 3}, "9"},
      {"max", {-2.5L, -7}, "-2.5"},
      {"nww", {12, 18}, "36"},
      {"nww", {4, -6}, "-12"},
      {"nww", {-4, 6}, "12"},
      {"nww", {5, 0}, "0"},
      {"nww", {2.5L, 3.5L}, "4"},  // the arguments round to 2 and 4
      {"nwd", {12, 18}, "6"},
      {"nwd", {7, 5}, "1"},
      {"nwd", {-4, 6}, "-2"},
      {"nwd", {4, -6}, "2"},
      {"sqr", {-3}, "9"},
      {"round", {2.5L}, "2"},
      {"round", {3.5L}, "4"},
      {"round", {-2.5L}, "-2"},
      {"round", {-2.6L}, "-3"},
      {"round", {1e18L}, "1E18"},
      {"pi", {}, "3.14159265358979"},
      {"abs", {-2.5L}, "2.5"},
  };
  for (const FunctionCase& c : cases) EXPECT_EQ(NumberText(Call(c.name, c.arguments)), c.value) << c.name;
  // The text keeps 15 digits; this comparison also covers the remaining bits of the long double.
  EXPECT_EQ(Call("pi", {}), 3.14159265358979323851L);
}

// The first argument of nww is its divisor, so 0, 5 faults while 5, 0 above gives 0; nwd faults
// with a zero on either side. Squaring 1e3000 would need 1e6000, beyond the long double range.
TEST(NamedFunctions, FaultOutsideTheirDomains) {
  const struct {
    const char* name;
    std::vector<long double> arguments;
    const char* error;
  } cases[] = {
      {"sqrt", {-1}, test::kInvalidOp},   {"asin", {2}, test::kInvalidOp},    {"acos", {-1.5L}, test::kInvalidOp},
      {"round", {1e19L}, test::kInvalidOp}, {"nww", {1e19L, 1}, test::kInvalidOp}, {"sqr", {1e3000L}, test::kOverflow},
      {"nww", {0, 5}, test::kDivByZero},  {"nwd", {0, 6}, test::kDivByZero},  {"nwd", {6, 0}, test::kDivByZero},
  };
  for (const auto& c : cases) EXPECT_EQ(RaisedError([&] { Call(c.name, c.arguments); }), c.error) << c.name;
}

// The search as it is defined: c x a wrapped to 32 bits for c = 1, 2, ... until b divides it.
std::optional<int32_t> PlainSearch(int32_t a, int32_t b, uint32_t steps) {
  // The product is formed in unsigned arithmetic, where wrapping is defined. The remainder is
  // taken in 64 bits because -2^31 % -1 overflows in 32. For a = -6 and b = 4 the products are -6,
  // then -12, which 4 divides. The caller must keep b from being 0.
  for (uint32_t c = 1; c <= steps; ++c) {
    int32_t p = static_cast<int32_t>(c * static_cast<uint32_t>(a));
    if (static_cast<int64_t>(p) % b == 0) return p;
  }
  // No multiple within the given steps: the result is unknown, not 0, which is itself a valid
  // answer.
  return std::nullopt;
}

TEST(NamedFunctions, LeastCommonMultipleFollowsTheWrappedSearch) {
  EXPECT_EQ(LeastCommonMultiple(18, 12), 36);
  EXPECT_EQ(LeastCommonMultiple(-6, 4), -12);
  EXPECT_EQ(LeastCommonMultiple(0, 5), 0);
  EXPECT_EQ(LeastCommonMultiple(-2147483647 - 1, -1), -2147483647 - 1);
  // Searches of up to 2^32 steps, their results found by running them in full.
  const int32_t full[][3] = {
      {2147483646, 2147483647, 0},          {2147483647, 2147483646, -2147483646},
      {65537, 2147483647, -2147483647},     {-1706579334, 1952230449, 0},
      {1000000007, 999999937, 999999937},   {-2147483647 - 1, 2147483647, 0},
      {123456789, -987654321, 987654321},   {2147483647, -2147483647 - 1, -2147483647 - 1},
      {-2147483647, 3, -2147483643},
  };
  // The last row shows the wrap: the multiples of -2147483647 run -2147483647, 2, -2147483645, 4,
  // -2147483643, and the fifth is the first that 3 divides.
  for (const auto& row : full) EXPECT_EQ(LeastCommonMultiple(row[0], row[1]), row[2]) << row[0] << " " << row[1];

  // Random pairs of every size and many trailing zero bits, wherever the plain search ends soon.
  std::mt19937 random(11);
  int compared = 0;
  for (int i = 0; i < 40000; ++i) {
    auto draw = [&random] {
      uint32_t bits = random() % 33;
      // Zero bits is handled apart because a shift by 32 is undefined. Otherwise the value has at
      // most the drawn number of bits: 3 bits give 0 to 7.
      uint32_t value = bits == 0 ? 0 : static_cast<uint32_t>(random()) >> (32 - bits);
      if (random() % 8 == 0) value <<= random() % 32;
      return static_cast<int32_t>(random() % 2 ? value : 0u - value);
    };
    int32_t a = draw();
    int32_t b = draw();
    if (b == 0) continue;
    std::optional<int32_t> expected = PlainSearch(a, b, 4096);
    // Pairs that need more than 4096 steps are left out to keep the run short.
    if (!expected) continue;
    ++compared;
    ASSERT_EQ(LeastCommonMultiple(a, b), *expected) << a << " " << b;
  }
  // Guards against a test that passes because nearly all pairs were skipped.
  EXPECT_GT(compared, 10000);
}

// The divisor is the wrapped product over the wrapped multiple, so its sign follows both: 6 x -4 =
// -24 over 12 gives -2. A zero operand makes the multiple 0 or its search impossible, hence the
// division error.
TEST(NamedFunctions, GreatestCommonDivisorDividesTheWrappedProduct) {
  EXPECT_EQ(GreatestCommonDivisor(18, 12), 6);
  EXPECT_EQ(GreatestCommonDivisor(6, -4), -2);
  EXPECT_EQ(GreatestCommonDivisor(-6, 4), 2);
  EXPECT_EQ(GreatestCommonDivisor(65537, 65539), -3);  // 4295229443 wraps to 262147, divided by -65539
  EXPECT_EQ(RaisedError([] { GreatestCommonDivisor(0, 6); }), test::kDivByZero);
  EXPECT_EQ(RaisedError([] { LeastCommonMultiple(6, 0); }), test::kDivByZero);
}

}  // namespace
}  // namespace tavix::vm
