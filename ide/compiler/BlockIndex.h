// What the searches of the block rules look for in the lines still ahead of the compile,
// kept in a tree so that each search costs the logarithm of the lines it passes over, not
// their number: how each line counts for the depth of if blocks and of until loops (+1 for
// an opener, -1 for an end line) and whether it holds "endclass".
//
// The lines are those behind the line buffer's gap, indexed as the buffer keeps them: the
// last line of the program at index 0, so that lines put in or taken out next to the gap
// leave the indexes of all the others as they are. A search runs from an index down to 0,
// which is forward through the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavix::compiler {

enum class BlockCount { If, Until, EndClass };

// How a line counts for each search: +1, -1 or 0.
int CountOf(std::string_view line, BlockCount count);

class BlockIndex {
 public:
  // Drops the tree; the next search builds it from the lines.
  void Clear();
  // Keeps the tree in step with the lines, when it has been built.
  void Pushed(const std::vector<std::string>& lines);  // a line was added at the top index
  void Popped(size_t size);                             // the top line was taken out, size lines are left
  void Changed(const std::vector<std::string>& lines, size_t index);

  // Running from index from down to 0, the counts of the lines added to total as it goes:
  // the first index at which total becomes at most bound (atMost) or at least bound, or -1
  // with total the sum of all.
  int64_t Find(const std::vector<std::string>& lines, BlockCount count, int64_t from, int32_t bound, bool atMost,
               int32_t& total);

 private:
  // Over a run of lines in the order of the search: the sum of their counts and the lowest
  // and highest running total.
  struct Summary {
    int32_t sum = 0;
    int32_t low = 0;
    int32_t high = 0;
  };
  struct Node {
    Summary block[2];  // if and until
    int32_t endClasses = 0;
  };
  static constexpr size_t kGroup = 16;  // lines under one leaf

  void Build(const std::vector<std::string>& lines);
  void Refresh(size_t group);  // the leaf of the group and its ancestors
  Node GroupNode(size_t group) const;
  Summary SummaryOf(size_t node, BlockCount count) const;
  bool Reaches(size_t node, BlockCount count, int32_t bound, bool atMost, int32_t total) const;
  int32_t Value(size_t index, BlockCount count) const;

  bool built_ = false;
  std::vector<uint8_t> marks_;  // per line: its three counts, packed
  size_t leaves_ = 0;           // a power of two of groups
  std::vector<Node> nodes_;     // the tree, root at 1, leaves from leaves_ on
};

}  // namespace tavix::compiler
