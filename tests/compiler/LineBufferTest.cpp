// The gap buffer of the prepared lines keeps the lines in order whatever is replaced where.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "ide/compiler/LineBuffer.h"

namespace tavix::compiler {
namespace {

TEST(LineBuffer, KeepsTheLinesOfAPlainListThroughReplacementsAndJoins) {
  std::vector<std::string> model = {"a", "b", "c"};
  LineBuffer buffer(model);
  // A fixed seed repeats the same edits on every run, so a failing step can be reproduced.
  std::mt19937 random(7);
  for (int step = 0; step < 3000; ++step) {
    // The model never runs empty, since a join leaves one line and a replacement puts in at least
    // one; the remainder is therefore always defined.
    int32_t index = static_cast<int32_t>(random() % model.size());
    std::string tag = std::to_string(step);
    if (random() % 3 == 0) {
      buffer.Set(index, tag);
      model[static_cast<size_t>(index)] = tag;
    } else if (random() % 4 == 0) {
      // The last line is included in the join and capped at the end of the list. It may equal
      // index, and then the join only overwrites that line.
      int32_t last = std::min(index + static_cast<int32_t>(random() % 4), static_cast<int32_t>(model.size()) - 1);
      buffer.Join(index, last, tag);
      model.erase(model.begin() + index + 1, model.begin() + last + 1);
      model[static_cast<size_t>(index)] = tag;
    } else {
      // One to three copies of the tag, the last marked with "!", such as "7", "7", "7!", so that
      // pieces in the wrong order show up.
      std::vector<std::string> pieces(1 + random() % 3, tag);
      pieces.back() += "!";
      buffer.Replace(index, pieces);
      model.erase(model.begin() + index);
      model.insert(model.begin() + index, pieces.begin(), pieces.end());
    }
    ASSERT_EQ(buffer.Count(), static_cast<int32_t>(model.size()));
    int32_t probe = static_cast<int32_t>(random() % model.size());
    ASSERT_EQ(buffer.Get(probe), model[static_cast<size_t>(probe)]);
  }
  std::string text;
  // The last line gets its CRLF too.
  for (const std::string& line : model) text += line + "\r\n";
  EXPECT_EQ(buffer.Text(), text);
  EXPECT_EQ(buffer.TakeLines(), model);
}

TEST(LineBuffer, AnIndexOutsideTheLinesIsAListError) {
  LineBuffer buffer({"a"});
  EXPECT_THROW(buffer.Get(1), Error);
  EXPECT_THROW(buffer.Get(-1), Error);
  buffer.SetText("x\ny");
  EXPECT_EQ(buffer.Get(1), "y");
}

}  // namespace
}  // namespace tavix::compiler
