#include "ide/compiler/BlockIndex.h"

#include <algorithm>

#include "common/Trim.h"

namespace tavix::compiler {
namespace {

// How a line counts, packed: two bits each for if and until (1 for +1, 2 for -1), one for
// endclass. The depth searches count trimmed lines that begin with the opening or the end
// word; the class capture looks for "endclass" anywhere in a line.
uint8_t MarkOf(std::string_view line) {
  std::string_view text = TrimView(line);
  uint8_t mark = 0;
  if (text.starts_with("if ")) mark |= 1;
  if (text.starts_with("endif")) mark |= 2;
  if (text.starts_with("until")) mark |= 1 << 2;
  if (text.starts_with("endloop")) mark |= 2 << 2;
  if (line.find("endclass") != std::string_view::npos) mark |= 1 << 4;
  return mark;
}

int32_t Decode(uint8_t mark, BlockCount count) {
  int bits = (mark >> (2 * static_cast<int>(count))) & 3;
  return bits == 1 ? 1 : bits == 2 ? -1 : 0;
}

}  // namespace

int CountOf(std::string_view line, BlockCount count) { return Decode(MarkOf(line), count); }

int32_t BlockIndex::Value(size_t index, BlockCount count) const { return Decode(marks_[index], count); }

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

bool Same(const auto& a, const auto& b) {
  for (int c = 0; c < 2; ++c) {
    if (a.block[c].sum != b.block[c].sum || a.block[c].low != b.block[c].low || a.block[c].high != b.block[c].high) {
      return false;
    }
  }
  return a.endClasses == b.endClasses;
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

// Every node is made from its children as they stand, so the climb ends at the first node
// that comes out as it was.
void BlockIndex::Refresh(size_t group) {
  size_t i = leaves_ + group;
  Node node = GroupNode(group);
  if (Same(node, nodes_[i])) return;
  nodes_[i] = node;
  for (i /= 2; i >= 1; i /= 2) {
    Combine(nodes_[2 * i + 1], nodes_[2 * i], node);
    if (Same(node, nodes_[i])) return;
    nodes_[i] = node;
  }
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

// The group of from line by line, then up the tree: each lower sibling on the way is passed
// over whole when it cannot reach the bound, else the search goes down into it.
int64_t BlockIndex::Find(const std::vector<std::string>& lines, BlockCount count, int64_t from, int32_t bound,
                         bool atMost, int32_t& total) {
  if (from < 0) return -1;
  if (!built_) Build(lines);
  auto reached = [&] { return atMost ? total <= bound : total >= bound; };
  size_t group = static_cast<size_t>(from) / kGroup;
  for (int64_t i = from; i >= static_cast<int64_t>(group * kGroup); --i) {
    total += Value(static_cast<size_t>(i), count);
    if (reached()) return i;
  }
  for (size_t node = leaves_ + group; node > 1; node /= 2) {
    if ((node & 1) == 0) continue;
    size_t sibling = node - 1;
    if (!Reaches(sibling, count, bound, atMost, total)) {
      total += SummaryOf(sibling, count).sum;
      continue;
    }
    while (sibling < leaves_) {  // the higher half first
      size_t higher = 2 * sibling + 1;
      if (Reaches(higher, count, bound, atMost, total)) {
        sibling = higher;
      } else {
        total += SummaryOf(higher, count).sum;
        sibling = 2 * sibling;
      }
    }
    size_t first = (sibling - leaves_) * kGroup;
    for (size_t i = first + kGroup; i-- > first;) {
      total += Value(i, count);
      if (reached()) return static_cast<int64_t>(i);
    }
    return -1;  // not reached: a summary and its lines disagree
  }
  return -1;
}

BlockIndex::Summary BlockIndex::SummaryOf(size_t node, BlockCount count) const {
  const Node& n = nodes_[node];
  if (count == BlockCount::EndClass) return Summary{n.endClasses, 0, n.endClasses};
  return n.block[static_cast<int>(count)];
}

bool BlockIndex::Reaches(size_t node, BlockCount count, int32_t bound, bool atMost, int32_t total) const {
  Summary s = SummaryOf(node, count);
  return atMost ? total + s.low <= bound : total + s.high >= bound;
}

}  // namespace tavix::compiler
