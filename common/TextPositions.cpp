#include "common/TextPositions.h"

#include <algorithm>

namespace tavix {

int Pos(std::string_view needle, std::string_view text, int from) {
  // An empty needle counts as absent, although find would report a match at once.
  if (needle.empty() || from < 1 || from > static_cast<int>(text.size())) return 0;
  size_t found = text.find(needle, static_cast<size_t>(from - 1));
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

std::string_view CopyView(std::string_view text, int index, int count) {
  if (index < 1) index = 1;
  int length = static_cast<int>(text.size());
  if (index > length || count <= 0) return {};
  int available = length - index + 1;
  return text.substr(static_cast<size_t>(index - 1), static_cast<size_t>(std::min(count, available)));
}

std::string Copy(std::string_view text, int index, int count) { return std::string(CopyView(text, index, count)); }

std::string_view CopyFromView(std::string_view text, int index) {
  return CopyView(text, index, static_cast<int>(text.size()));
}

std::string CopyFrom(std::string_view text, int index) { return std::string(CopyFromView(text, index)); }

void Delete(std::string& text, int index, int count) {
  int length = static_cast<int>(text.size());
  // Unlike Copy, an index below 1 is not raised to 1.
  if (index < 1 || index > length || count <= 0) return;
  int available = length - index + 1;
  text.erase(static_cast<size_t>(index - 1), static_cast<size_t>(std::min(count, available)));
}

void Insert(std::string& text, std::string_view piece, int index) {
  int length = static_cast<int>(text.size());
  index = std::clamp(index, 1, length + 1);
  text.insert(static_cast<size_t>(index - 1), piece);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  size_t start = 0;
  // The search goes on in the source text behind the match, so "aba" with "a" replaced by "aa"
  // ends as "aabaa".
  for (size_t found; (found = text.find(from, start)) != std::string_view::npos; start = found + from.size()) {
    result.append(text.substr(start, found - start));
    result.append(to);
  }
  result.append(text.substr(start));
  return result;
}

}  // namespace tavix
