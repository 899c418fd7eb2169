// The prepared lines while a compile works on them. The lines behind a gap are kept in
// reverse order, and the gap moves along with the lines that are replaced, so putting
// several lines in place of one costs only the new lines, however long the program is. The
// searches of the block rules for lines ahead go through an index of the lines behind the gap.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ide/compiler/BlockIndex.h"

namespace tavix::compiler {

class LineBuffer {
 public:
  explicit LineBuffer(std::vector<std::string> lines);

  int32_t Count() const { return static_cast<int32_t>(front_.size() + back_.size()); }
  // EStringListError "List index out of bounds (%d)" outside 0 .. Count() - 1, as a line list.
  const std::string& Get(int32_t index) const;
  void Set(int32_t index, std::string line);
  // Puts lines (at least one) in place of line index.
  void Replace(int32_t index, std::vector<std::string> lines);
  // Puts one line in place of lines first .. last.
  void Join(int32_t first, int32_t last, std::string line);

  // Every line followed by CR LF, and the lines of a text, as a line list reads and sets them.
  std::string Text() const;
  void SetText(std::string_view text);

  std::vector<std::string> TakeLines();

  // The first line from position from on (from must not lie in front of the gap by more
  // than the lines there) at which the running count of the lines, started at total,
  // becomes at most bound (atMost) or at least bound; -1 when there is none. total ends as
  // the count at that line.
  int32_t FindForward(BlockCount count, int32_t from, int32_t bound, bool atMost, int32_t& total);

 private:
  void Check(int32_t index) const;
  template <typename Self>
  static auto& At(Self& self, int32_t index);
  void MoveGap(int32_t position);  // lines 0 .. position - 1 in front of the gap
  void PushBack(std::string line);  // the lines behind the gap, through which the index follows
  std::string PopBack();

  std::vector<std::string> front_;
  std::vector<std::string> back_;  // the lines behind the gap, the last line first
  BlockIndex blocks_;              // over back_
};

}  // namespace tavix::compiler
