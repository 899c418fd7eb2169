// Line list: an ordered list of single-byte texts indexed from 0. Set from a text it
// splits at CR LF, a lone CR and a lone LF; a line break at the very end adds no empty
// line; a NUL byte ends the text. Read as one text, every line is followed by CR LF.
// An index outside 0 .. Count() - 1 is EStringListError "List index out of bounds (%d)".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavix {

class LineList {
 public:
  LineList() = default;
  explicit LineList(std::string_view text) { SetText(text); }
  explicit LineList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  void SetText(std::string_view text);
  std::string Text() const;

  int Count() const { return static_cast<int>(lines_.size()); }
  bool Empty() const { return lines_.empty(); }

  const std::string& Get(int index) const;
  void Set(int index, std::string line);
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  // Inserts in front of index; index may equal Count() to append.
  void Insert(int index, std::string line);
  void Delete(int index);
  void Clear() { lines_.clear(); }

  const std::vector<std::string>& Lines() const { return lines_; }
  // Moves the lines out, leaving the list empty, and moves lines in.
  std::vector<std::string> TakeLines() { return std::exchange(lines_, {}); }
  void SetLines(std::vector<std::string> lines) { lines_ = std::move(lines); }

 private:
  void Check(int index) const;
  std::vector<std::string> lines_;
};

// Calls visit(start, length) for each line of a text split by the rules above, in order:
// the text ends at its first NUL byte, and a line break at the very end adds no empty line.
template <typename Visit>
void VisitLines(std::string_view text, Visit visit) {
  text = text.substr(0, text.find('\0'));
  size_t start = 0;
  for (size_t pos = 0; pos < text.size();) {
    char c = text[pos];
    if (c != '\r' && c != '\n') {
      ++pos;
      continue;
    }
    visit(start, pos - start);
    pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
    start = pos;
  }
  if (start < text.size()) visit(start, text.size() - start);
}

// Calls visit with each line of a text, as views into it, by the same rules.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  VisitLines(text, [&](size_t start, size_t length) { visit(text.substr(start, length)); });
}

// Splits a text into lines by the rules above.
std::vector<std::string> SplitLines(std::string_view text);

// Whether a text holds a CR, an LF or a NUL byte, so that setting a list from it would give
// more than one line or cut it.
inline bool HoldsLineBreakOrNul(std::string_view text) {
  for (char c : text) {
    if (c == '\r' || c == '\n' || c == '\0') return true;
  }
  return false;
}

// Splits a text at CR LF, a lone CR and a lone LF and keeps every piece: a line break at
// the very end gives an empty last line, and a NUL byte is an ordinary character. The
// editor reads files this way.
std::vector<std::string> SplitAtLineBreaks(std::string_view text);

}  // namespace tavix
