/*
 * Pins down which texts read as a signed 32-bit integer. A table runs through TryReadInteger,
 * where an empty optional stands for rejection; the second test shows that ReadInteger answers a
 * text that is no integer with an EConvertError quoting it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "common/Errors.h"
#include "common/IntegerText.h"

namespace tavix {
namespace {

struct IntegerCase {
  std::string text;
  std::optional<int32_t> value;
};

TEST(IntegerText, ReadsTheAcceptedFormsAndRejectsTheRest) {
  // Hexadecimal digits may fill all 32 bits and the sign is applied afterwards: $FFFFFFFF is -1,
  // so -$FFFFFFFF is 1. Decimal text must fit the signed range, so 2147483648 is rejected. The
  // last case passes its length because the literal holds a NUL, where reading stops.
  const IntegerCase cases[] = {
      {" 12", 12},           {"12 ", std::nullopt},  {"+7", 7},
      {"-0x10", -16},        {"X1f", 31},            {"x14", 20},
      {"0X1F", 31},          {"$FFFFFFFF", -1},      {"$80000000", -2147483648},
      {"-$FFFFFFFF", 1},     {"$000000001", 1},      {"$100000000", std::nullopt},
      {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"-2147483648", -2147483648},
      {"-2147483649", std::nullopt}, {"012", 12},    {"0", 0},
      {"-0", 0},             {"$", std::nullopt},    {"0x", std::nullopt},
      {"1.0", std::nullopt}, {"1e3", std::nullopt},  {"", std::nullopt},
      {"   ", std::nullopt}, {"+", std::nullopt},    {"--1", std::nullopt},
      {"+-1", std::nullopt}, {"\t1", std::nullopt},  {"$1B", 27},
      {"27", 27},            {"$14?3", std::nullopt}, {"- 1", std::nullopt},
      {std::string("5\0junk", 6), 5},
  };
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(TryReadInteger(c.text), c.value) << "text: '" << c.text << "'";
  }
}

TEST(IntegerText, ReadingANonIntegerRaisesEConvertError) {
  try {
    ReadInteger("$0==1");
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.ClassName(), "EConvertError");
    EXPECT_EQ(error.Message(), "'$0==1' is not a valid integer value");
  }
  EXPECT_EQ(ReadInteger(" -$10"), -16);
}

}  // namespace
}  // namespace tavix
