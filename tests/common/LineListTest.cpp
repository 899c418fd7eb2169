/*
 * Checks how LineList cuts a text into lines, joins them again with CR LF and guards its indexes,
 * and where SplitAtLineBreaks cuts differently.
 */
#include <gtest/gtest.h>

#include "common/Errors.h"
#include "common/LineList.h"

namespace tavix {
namespace {

using Lines = std::vector<std::string>;

TEST(LineList, SplitsAtEveryKindOfLineBreak) {
  // CR LF is one break only in that order, so LF CR leaves an empty line between a and b. A final
  // break adds no line, and a NUL ends the text.
  const std::pair<std::string, Lines> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"PUSH 1\r\n", {"PUSH 1"}},
      {std::string("a\nb\0c\nd", 7), {"a", "b"}},
      {std::string("\0abc", 4), {}},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(LineList(text).Lines(), lines) << "text: " << ::testing::PrintToString(text);
  }
}

TEST(LineList, SplitAtLineBreaksKeepsTheLastPieceAndNulBytes) {
  // The piece behind the last break counts even when empty, so the empty text gives one piece.
  const std::pair<std::string, Lines> cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"a\r\n", {"a", ""}},
      {"a\rb\nc\r\n\r\n", {"a", "b", "c", "", ""}},
      {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(SplitAtLineBreaks(text), lines) << "text: " << ::testing::PrintToString(text);
  }
}

TEST(LineList, ReadsAsOneTextWithCrLfAfterEveryLine) {
  LineList list("a\nb\r");
  EXPECT_EQ(list.Text(), "a\r\nb\r\n");
  EXPECT_EQ(LineList("").Text(), "");
  EXPECT_EQ(LineList("\n").Text(), "\r\n");
}

TEST(LineList, IndexOutsideTheListIsAnUncheckedError) {
  LineList list("a\nb");
  EXPECT_EQ(list.Get(1), "b");
  for (int index : {-1, 2}) {
    try {
      (void)list.Get(index);
      FAIL() << "no error for " << index;
    } catch (const Error& error) {
      EXPECT_EQ(error.ClassName(), "EStringListError");
      EXPECT_EQ(error.Message(), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
  EXPECT_THROW(list.Set(5, "x"), Error);
  EXPECT_THROW(list.Delete(2), Error);
  // Insert accepts the index just behind the last line and appends there; the text also shows that
  // the failed Set and Delete changed nothing.
  list.Insert(2, "c");
  EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\n");
}

}  // namespace
}  // namespace tavix
