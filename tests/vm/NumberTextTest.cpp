/*
 * Checks both directions of the Number text: NumberText writes a long double with up to 15
 * significant digits, and ReadNumberText parses text or raises EConvertError. Writing and reading
 * are tested apart, then joined in a round trip. The last test changes the locale of the whole
 * process and must put it back.
 */
#include "vm/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <string>

#include "tests/vm/RaisedError.h"

namespace tavix::vm {
namespace {

using test::RaisedError;

// Serves both directions: text is the expected output when writing and the input when reading.
struct WriteCase {
  long double value;
  const char* text;
};

// The cases sit on both sides of each switch of notation: 0.0001 stays fixed while 0.00001 becomes
// 1E-5, and 999999999999999 stays fixed while 1e15 becomes 1E15.
TEST(NumberText, WritesFifteenDigitsInFixedOrScientificNotation) {
  const WriteCase cases[] = {
      {0.0L, "0"},
      {-0.0L, "0"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},
      {42, "42"},
      {-123, "-123"},
      {-2.5L, "-2.5"},
      {100, "100"},
      {0.05L, "0.05"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {0.000015L, "1.5E-5"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {9999999999999999.0L, "1E16"},  // rounding carries into a new digit
      {123456789012345678.0L, "1.23456789012346E17"},
      {-1234567.891L, "-1234567.891"},
      {100000000000000.49L, "100000000000000"},
      {LDBL_MAX, "1.18973149535723E4932"},
      {LDBL_MIN, "3.36210314311209E-4932"},
      {LDBL_MIN / 2, "0"},  // below the normal range
  };
  for (const WriteCase& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << static_cast<double>(c.value);
}

// The C library sends an exact half to the even neighbour; the Number text rounds it up.
TEST(NumberText, AnExactHalfRoundsTheFifteenthDigitUp) {
  // Each value is held exactly by a long double, so the half is a true one. 999999999999999.5
  // carries through every digit to 10^15 and so also changes notation.
  const WriteCase cases[] = {
      {100000000000000.5L, "100000000000001"},
      {-100000000000000.5L, "-100000000000001"},
      {100000000000001.5L, "100000000000002"},
      {999999999999999.5L, "1E15"},
      {10000000000000050.0L, "1.00000000000001E16"},
      {std::ldexp(1.0L, -22), "2.38418579101563E-7"},  // 2.384185791015625E-7 exactly
  };
  for (const WriteCase& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << static_cast<double>(c.value);
}

// Digits may be missing around the point or after the exponent letter, where they count as 0. A
// zero mantissa stays 0 under a huge exponent, and a value too small becomes 0, whereas one too
// large is rejected below.
TEST(NumberText, ReadsTheAcceptedForms) {
  const WriteCase cases[] = {
      {12, "12"},           {12, "  12  "},     {7, "+7"},        {-2.5L, "-2.5"},     {0.5L, ".5"},
      {5, "5."},            {0, "."},           {0, "-."},        {7, "007"},          {1000, "1e3"},
      {1000, "1E+3"},       {0.25L, "2.5e-1"},  {1, "1E"},        {1, "1e-"},          {0.1L, "0.1"},
      {1e15L, "1E15"},      {0, "0E99999999999999999999"},  {0, ".e5"},        {0, "1e-99999"},
      {LDBL_MAX, "1.18973149535723176502e4932"},
      {123456789012345678.0L, "123456789012345678"},
      {-1234567890123456789.0L, "-1234567890123456789"},
  };
  for (const WriteCase& c : cases) EXPECT_EQ(ReadNumberText(c.text), c.value) << c.text;
}

TEST(NumberText, RejectsEveryOtherFormAndValuesBeyondTheRange) {
  // Only blanks may surround a number, so a leading tab is refused. The message quotes the text
  // unchanged, blanks included.
  for (const char* text : {"", "   ", "+", "-", "e5", "1.2.3", "1e3.5", "1 2", "0x10", "inf", "nan",
                           "1,5", "\t1", "1e5e5", "--1", "1e99999", "12a"}) {
    EXPECT_EQ(RaisedError([&] { ReadNumberText(text); }),
              std::string("EConvertError: '") + text + "' is not a valid floating point value");
  }
}

TEST(NumberText, ReadsBackWhatItWrites) {
  for (long double value : {1.0L / 3, -2.0L / 7, 1e300L, 6.02214076e23L, 1.5e-5L, 0.0001L, 123.456L}) {
    std::string text = NumberText(value);
    // Texts are compared, not values, since 15 digits do not hold a whole long double: 1/3 reads
    // back as 0.333333333333333.
    EXPECT_EQ(NumberText(ReadNumberText(text)), text);
  }
}

// "." stays the separator whatever locale a program selects (a library call can change it).
TEST(NumberText, IgnoresTheLocale) {
  const char* chosen = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
    // A null result means that the locale is not installed and leaves the current one in place;
    // the first success is already in force when the loop ends.
    if (std::setlocale(LC_ALL, name) != nullptr) {
      chosen = name;
      break;
    }
  }
  if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ(NumberText(-2.5L), "-2.5");
  EXPECT_EQ(NumberText(1.5e-5L), "1.5E-5");
  EXPECT_EQ(ReadNumberText("2.5"), 2.5L);
  EXPECT_NE(RaisedError([] { ReadNumberText("2,5"); }), "");
  // The expectations above do not stop the test when they fail, so this line still runs; an ASSERT
  // in their place could leave the comma locale set for later tests.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace tavix::vm
