#include "ide/compiler/BlockIndex.h"

#include <algorithm>

#include "common/Trim.h"

namespace tavix::compiler {
namespace {

// A count of +1 or -1 packed into two bits.
uint8_t Pack(int value, int shift) { return static_cast<uint8_t>((value > 0 ? 1 : value < 0 ? 2 : 0) << shift); }

uint8_t MarkOf(std::string_view line) {
  return Pack(CountOf(line, BlockCount::If), 0) | Pack(CountOf(line, BlockCount::Until), 2) |
         Pack(CountOf(line, BlockCount::EndClass), 4);
}

}  // namespace

// The depth searches count trimmed lines that begin with the opening or the end word; the
// class capture looks for "endclass" anywhere in a line.
int CountOf(std::string_view line, BlockCount count) {
  if (count == BlockCount::EndClass) return line.find("endclass") != std::string_view::npos ? 1 : 0;
  std::string_view text = TrimView(line);
  std::string_view opener = count == BlockCount::If ? "if " : "until";
  std::string_view closer = count == BlockCount::If ? "endif" : "endloop";
  if (text.starts_with(opener)) return 1;
  if (text.starts_with(closer)) return -1;
  return 0;
}

int32_t BlockIndex::Value(size_t index, BlockCount count) const {
  int bits = (marks_[index] >> (2 * static_cast<int>(count))) & 3;
  return bits == 1 ? 1 : bits == 2 ? -1 : 0;
}

void BlockIndex::Clear() {
  built_ = false;
  marks_.clear();
  nodes_.clear();
}

// The summaries of a group's lines, the highest index first as the search goes.
BlockIndex::Node BlockIndex::GroupNode(size_t group) const {
  Node node;
  size_t first = group * kGroup;
  size_t end = std::min(first + kGroup, marks_.size());
  for (int c = 0; c < 2; ++c) {
    Summary& s = node.block[c];
    bool any = false;
    for (size_t i = end; i-- > first;) {
      s.sum += Value(i, static_cast<BlockCount>(c));
      s.low = any ? std::min(s.low, s.sum) : s.sum;
      s.high = any ? std::max(s.high, s.sum) : s.sum;
      any = true;
    }
  }
  for (size_t i = first; i < end; ++i) node.endClasses += Value(i, BlockCount::EndClass);
  return node;
}

namespace {

// The run of the higher indexes first, then the lower ones.
void Combine(const auto& higher, const auto& lower, auto& into) {
  for (int c = 0; c < 2; ++c) {
    const auto& first = higher.block[c];
    const auto& then = lower.block[c];
    into.block[c] = {first.sum + then.sum, std::min(first.low, first.sum + then.low),
                     std::max(first.high, first.sum + then.high)};
  }
  into.endClasses = higher.endClasses + lower.endClasses;
}

}  // namespace

void BlockIndex::Build(const std::vector<std::string>& lines) {
  marks_.resize(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) marks_[i] = MarkOf(lines[i]);
  size_t groups = std::max<size_t>(1, (lines.size() + kGroup - 1) / kGroup);
  leaves_ = 1;
  while (leaves_ < groups) leaves_ *= 2;
  nodes_.assign(2 * leaves_, Node{});
  for (size_t g = 0; g < groups; ++g) nodes_[leaves_ + g] = GroupNode(g);
  for (size_t i = leaves_ - 1; i >= 1; --i) Combine(nodes_[2 * i + 1], nodes_[2 * i], nodes_[i]);
  built_ = true;
}

void BlockIndex::Refresh(size_t group) {
  size_t i = leaves_ + group;
  nodes_[i] = GroupNode(group);
  for (i /= 2; i >= 1; i /= 2) Combine(nodes_[2 * i + 1], nodes_[2 * i], nodes_[i]);
}

// A line taken out needs nothing: no search reaches beyond the top index, and the group's
// summaries are made anew when a line takes its place.
void BlockIndex::Popped(size_t size) {
  if (built_) marks_.resize(size);
}

void BlockIndex::Pushed(const std::vector<std::string>& lines) {
  if (!built_) return;
  marks_.push_back(MarkOf(lines.back()));
  size_t group = (marks_.size() - 1) / kGroup;
  if (group >= leaves_) {
    Build(lines);
  } else {
    Refresh(group);
  }
}

void BlockIndex::Changed(const std::vector<std::string>& lines, size_t index) {
  if (!built_) return;
  marks_[index] = MarkOf(lines[index]);
  Refresh(index / kGroup);
}

int64_t BlockIndex::Find(const std::vector<std::string>& lines, BlockCount count, int64_t from, int32_t bound,
                         bool atMost, int32_t& total) {
  if (from < 0) return -1;
  if (!built_) Build(lines);
  return Search(1, 0, leaves_, from, count, bound, atMost, total);
}

// Down the tree, the higher half first: a whole node that cannot reach the bound adds its
// sum and is passed over; a leaf's group is run line by line.
int64_t BlockIndex::Search(size_t node, size_t lo, size_t hi, int64_t from, BlockCount count, int32_t bound,
                           bool atMost, int32_t& total) const {
  if (static_cast<int64_t>(lo * kGroup) > from) return -1;
  if (static_cast<int64_t>(hi * kGroup) - 1 <= from) {
    const Node& n = nodes_[node];
    Summary s = count == BlockCount::EndClass ? Summary{n.endClasses, 0, n.endClasses} : n.block[static_cast<int>(count)];
    bool reaches = atMost ? total + s.low <= bound : total + s.high >= bound;
    if (!reaches) {
      total += s.sum;
      return -1;
    }
  }
  if (hi - lo == 1) {
    for (int64_t i = std::min<int64_t>(from, static_cast<int64_t>(hi * kGroup) - 1); i >= static_cast<int64_t>(lo * kGroup); --i) {
      total += Value(static_cast<size_t>(i), count);
      if (atMost ? total <= bound : total >= bound) return i;
    }
    return -1;
  }
  size_t mid = (lo + hi) / 2;
  int64_t found = Search(2 * node + 1, mid, hi, from, count, bound, atMost, total);
  if (found >= 0) return found;
  return Search(2 * node, lo, mid, from, count, bound, atMost, total);
}

}  // namespace tavix::compiler
