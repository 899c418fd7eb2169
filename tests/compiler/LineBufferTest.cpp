// The gap buffer of the prepared lines keeps the lines in order whatever is replaced where.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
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

// The searches of the block rules through the index give what a walk over the lines gives,
// while lines are set, replaced and joined around the gap and the list is set anew.
TEST(LineBuffer, ForwardSearchesAnswerAsAWalkOverTheLines) {
  const std::vector<std::string> pool = {"x", "if a", "  endif", "until b", "endloop", "endclass", "q endclass", "if"};
  std::mt19937 random(11);
  auto line = [&] { return pool[random() % pool.size()]; };
  std::vector<std::string> model;
  for (int k = 0; k < 300; ++k) model.push_back(line());
  LineBuffer buffer(model);
  for (int step = 0; step < 4000; ++step) {
    int32_t index = static_cast<int32_t>(random() % model.size());
    switch (random() % 5) {
      case 0: {
        std::string text = line();
        buffer.Set(index, text);
        model[static_cast<size_t>(index)] = text;
        break;
      }
      case 1: {
        int32_t last = std::min(index + static_cast<int32_t>(random() % 3), static_cast<int32_t>(model.size()) - 1);
        std::string text = line();
        buffer.Join(index, last, text);
        model.erase(model.begin() + index + 1, model.begin() + last + 1);
        model[static_cast<size_t>(index)] = text;
        break;
      }
      case 2: {
        std::vector<std::string> pieces(1 + random() % 40);
        for (std::string& piece : pieces) piece = line();
        buffer.Replace(index, pieces);
        model.erase(model.begin() + index);
        model.insert(model.begin() + index, pieces.begin(), pieces.end());
        break;
      }
      case 3:
        if (random() % 50 == 0) {
          std::string text;
          for (const std::string& each : model) text += each + "\n";
          buffer.SetText(text);
        }
        break;
      default: break;
    }
    // A search may start at the line in front of the gap or behind it, as the compile's do.
    int32_t from = std::min(index + 1, static_cast<int32_t>(model.size()) - 1);
    for (BlockCount count : {BlockCount::If, BlockCount::Until, BlockCount::EndClass}) {
      for (auto [bound, atMost] : {std::pair{0, true}, std::pair{1, false}}) {
        int32_t start = count == BlockCount::EndClass ? 0 : static_cast<int32_t>(random() % 3) - 1 + bound;
        int32_t walked = start;
        int32_t expected = -1;
        for (int32_t k = from; k < static_cast<int32_t>(model.size()); ++k) {
          walked += CountOf(model[static_cast<size_t>(k)], count);
          if (atMost ? walked <= bound : walked >= bound) {
            expected = k;
            break;
          }
        }
        if (atMost ? start <= bound : start >= bound) continue;  // the compile starts every search short of its bound
        int32_t total = start;
        ASSERT_EQ(buffer.FindForward(count, from, bound, atMost, total), expected) << step;
        if (expected >= 0) {
          ASSERT_EQ(total, walked);
        }
      }
    }
  }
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
