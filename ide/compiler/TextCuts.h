// The cuts of a text that the statement rules make again and again.
#pragma once

#include <string>
#include <string_view>

#include "common/TextPositions.h"

namespace tavix::compiler {

// The length of a text as a count of characters for the 1-based helpers.
inline int Length(std::string_view text) { return static_cast<int>(text.size()); }

// The text in front of the first mark; the empty text when the mark is absent.
inline std::string TextBefore(std::string_view text, std::string_view mark) {
  return Copy(text, 1, Pos(mark, text) - 1);
}

// The text behind the first mark; the whole text when the mark is absent.
inline std::string TextBehind(std::string_view text, std::string_view mark) {
  int found = Pos(mark, text);
  return found == 0 ? std::string(text) : CopyFrom(text, found + static_cast<int>(mark.size()));
}

}  // namespace tavix::compiler
