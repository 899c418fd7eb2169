// Trim removes every character of code 0x20 or below at both ends of a text.
#pragma once

#include <string>
#include <string_view>

namespace tavix {

inline bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// The trimmed part of a text, as a view into it.
inline std::string_view TrimmedView(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsTrimmed(text[first])) ++first;
  while (last > first && IsTrimmed(text[last - 1])) --last;
  return text.substr(first, last - first);
}

inline std::string Trim(std::string_view text) { return std::string(TrimmedView(text)); }

}  // namespace tavix
