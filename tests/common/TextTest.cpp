/*
 * Checks the trimming, hexadecimal and 1-based position helpers on small texts, mainly where a
 * count or position leaves the text.
 */
#include <gtest/gtest.h>

#include "common/HexText.h"
#include "common/TextPositions.h"
#include "common/Trim.h"

namespace tavix {
namespace {

TEST(Trim, RemovesControlCharactersAndBlanksAtBothEnds) {
  EXPECT_EQ(Trim(" \t\r\n a b \x01"), "a b");
  EXPECT_EQ(Trim("   "), "");
  // DEL lies above the blank, so Trim keeps it.
  EXPECT_EQ(Trim("\x7f"), "\x7f");
}

TEST(HexText, WritesAtLeastTheRequestedDigits) {
  EXPECT_EQ(HexText(20, 2), "14");
  EXPECT_EQ(HexText(300, 2), "12C");
  EXPECT_EQ(HexText(0, 2), "00");
  EXPECT_EQ(HexText(0xFFFFF, 8), "000FFFFF");
  EXPECT_EQ(HexText(0xFFFFFFFFu, 2), "FFFFFFFF");
}

TEST(TextPositions, CountFromOneAndClamp) {
  EXPECT_EQ(Pos("b", "abcb"), 2);
  EXPECT_EQ(Pos("b", "abcb", 3), 4);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
  EXPECT_EQ(Copy("abcdef", 5, 1000), "ef");
  // Copy takes position 0 as 1, while Delete below ignores position 0.
  EXPECT_EQ(Copy("abcdef", 0, 2), "ab");
  EXPECT_EQ(Copy("abc", 4, 1), "");
  EXPECT_EQ(CopyFrom("abc", 2), "bc");

  std::string text = "abcdef";
  Delete(text, 3, 1000);
  EXPECT_EQ(text, "ab");
  Delete(text, 3, 1);  // outside the text: nothing happens
  Delete(text, 0, 1);
  EXPECT_EQ(text, "ab");
  Insert(text, "X", 2);
  EXPECT_EQ(text, "aXb");
  Insert(text, "Y", 99);
  EXPECT_EQ(text, "aXbY");
}

// The search goes on behind each replacement: in 2***3 the first two stars become one and the
// third stays. Looking again at the result would give 2*3, and aaa would grow without end.
TEST(TextPositions, ReplaceAllDoesNotLookAtItsOwnResult) {
  EXPECT_EQ(ReplaceAll("2***3", "**", "*"), "2**3");
  EXPECT_EQ(ReplaceAll("(-1)+(-2)", "(-", "(0-"), "(0-1)+(0-2)");
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
}

}  // namespace
}  // namespace tavix
