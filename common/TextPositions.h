// Text positions count from 1. A search for an absent text gives 0; taking or deleting
// characters past the end of a text is clamped to the end; deleting at a position
// outside the text does nothing. All 1-based position arithmetic goes through these.
#pragma once

#include <string>
#include <string_view>

namespace tavix {

// 1-based position of the first occurrence of needle in text at or after position from, or 0.
int Pos(std::string_view needle, std::string_view text, int from = 1);

// count characters from position index; an index below 1 counts from 1. The View forms
// give the part of the text itself.
std::string_view CopyView(std::string_view text, int index, int count);
std::string Copy(std::string_view text, int index, int count);

// Everything from position index to the end.
std::string_view CopyFromView(std::string_view text, int index);
std::string CopyFrom(std::string_view text, int index);

// Removes count characters at position index; nothing happens when index is outside the text.
void Delete(std::string& text, int index, int count);

// Inserts piece in front of position index (clamped to 1 .. length + 1).
void Insert(std::string& text, std::string_view piece, int index);

// Replaces every occurrence of from, left to right, without overlap, without looking at what was put in.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace tavix
