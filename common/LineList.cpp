#include "common/LineList.h"

#include "common/Errors.h"

namespace tavix {

std::vector<std::string> SplitAtLineBreaks(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    char c = text[pos];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(text.substr(start, pos - start));
      // CR LF is stepped over as one break: "a\r\n\rb" gives "a", "" and "b".
      pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
      start = pos;
    } else {
      ++pos;
    }
  }
  // Runs even when nothing is left, so the result holds at least one piece; SplitLines relies on
  // this when it calls back().
  lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  VisitLines(text, [&](size_t start, size_t length) { lines.emplace_back(text.substr(start, length)); });
  return lines;
}

void LineList::SetText(std::string_view text) { lines_ = SplitLines(text); }

std::string LineList::Text() const {
  size_t size = 0;
  for (const std::string& line : lines_) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void LineList::Check(int index) const {
  if (index < 0 || index >= Count()) RaiseListIndex(index);
}

const std::string& LineList::Get(int index) const {
  Check(index);
  return lines_[static_cast<size_t>(index)];
}

void LineList::Set(int index, std::string line) {
  Check(index);
  lines_[static_cast<size_t>(index)] = std::move(line);
}

void LineList::Insert(int index, std::string line) {
  if (index < 0 || index > Count()) RaiseListIndex(index);
  lines_.insert(lines_.begin() + index, std::move(line));
}

void LineList::Delete(int index) {
  Check(index);
  lines_.erase(lines_.begin() + index);
}

}  // namespace tavix
