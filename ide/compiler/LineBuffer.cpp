#include "ide/compiler/LineBuffer.h"

#include <algorithm>

#include "common/Errors.h"
#include "common/LineList.h"

namespace tavix::compiler {

// All lines start behind the gap, last line first.
LineBuffer::LineBuffer(std::vector<std::string> lines) : back_(std::move(lines)) {
  std::reverse(back_.begin(), back_.end());
}

// Indexes outside the lines are the line list's error.
void LineBuffer::Check(int32_t index) const {
  if (index < 0 || index >= Count()) RaiseListIndex(index);
}

// The line at index, in front of the gap or behind it.
template <typename Self>
auto& LineBuffer::At(Self& self, int32_t index) {
  self.Check(index);
  size_t position = static_cast<size_t>(index);
  if (position < self.front_.size()) return self.front_[position];
  return self.back_[self.back_.size() - 1 - (position - self.front_.size())];
}

const std::string& LineBuffer::Get(int32_t index) const { return At(*this, index); }

void LineBuffer::Set(int32_t index, std::string line) {
  At(*this, index) = std::move(line);
  size_t position = static_cast<size_t>(index);
  if (position >= front_.size()) blocks_.Changed(back_, back_.size() - 1 - (position - front_.size()));
}

void LineBuffer::PushBack(std::string line) {
  back_.push_back(std::move(line));
  blocks_.Pushed(back_);
}

std::string LineBuffer::PopBack() {
  std::string line = std::move(back_.back());
  back_.pop_back();
  blocks_.Popped(back_.size());
  return line;
}

// The gap moves behind the line, the first new line takes its place and the others go in
// behind it, last one first.
void LineBuffer::Replace(int32_t index, std::vector<std::string> lines) {
  Check(index);
  if (lines.empty()) lines.emplace_back();
  MoveGap(index + 1);
  front_.back() = std::move(lines.front());
  for (size_t k = lines.size() - 1; k >= 1; --k) PushBack(std::move(lines[k]));
}

// The gap moves behind the last line, the lines behind the first one go and the first one
// takes the new text: the cost is the joined lines, not the program.
void LineBuffer::Join(int32_t first, int32_t last, std::string line) {
  Check(first);
  Check(last);
  if (last < first) RaiseListIndex(last);
  MoveGap(last + 1);
  front_.resize(static_cast<size_t>(first) + 1);
  front_.back() = std::move(line);
}

// Moves lines across the gap until position lines stand in front of it.
void LineBuffer::MoveGap(int32_t position) {
  size_t target = static_cast<size_t>(position);
  while (front_.size() > target) {
    PushBack(std::move(front_.back()));
    front_.pop_back();
  }
  while (front_.size() < target) front_.push_back(PopBack());
}

// The first line from position from on at which the running count, started at total,
// reaches bound; the lines in front of the gap one by one, those behind it through the index.
int32_t LineBuffer::FindForward(BlockCount count, int32_t from, int32_t bound, bool atMost, int32_t& total) {
  auto reached = [&] { return atMost ? total <= bound : total >= bound; };
  for (; from >= 0 && static_cast<size_t>(from) < front_.size(); ++from) {
    total += CountOf(front_[static_cast<size_t>(from)], count);
    if (reached()) return from;
  }
  if (from < 0 || from >= Count()) return -1;
  int64_t top = static_cast<int64_t>(back_.size()) - 1 - (from - static_cast<int64_t>(front_.size()));
  int64_t found = blocks_.Find(back_, count, top, bound, atMost, total);
  return found < 0 ? -1 : Count() - 1 - static_cast<int32_t>(found);
}

std::string LineBuffer::Text() const {
  size_t size = 0;
  for (const std::string& line : front_) size += line.size() + 2;
  for (const std::string& line : back_) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (int32_t k = 0; k < Count(); ++k) {
    text += Get(k);
    text += "\r\n";
  }
  return text;
}

void LineBuffer::SetText(std::string_view text) {
  front_.clear();
  back_ = SplitLines(text);
  std::reverse(back_.begin(), back_.end());
  blocks_.Clear();
}

// All lines in order; the buffer is left empty.
std::vector<std::string> LineBuffer::TakeLines() {
  front_.reserve(front_.size() + back_.size());
  while (!back_.empty()) {
    front_.push_back(std::move(back_.back()));
    back_.pop_back();
  }
  blocks_.Clear();
  return std::move(front_);
}

}  // namespace tavix::compiler
