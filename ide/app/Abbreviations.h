// The abbreviations of the source editor: a typed run of characters that equals one of
// them, without regard to case, is replaced by its expansion in the case pattern of what
// was typed.
#pragma once

#include <QString>
#include <optional>

namespace tavix::ide {

// The items as the expander holds them: abbreviation, a Tab character, expansion.
extern const char* const AbbreviationItems[6];

// The expansion of a whole run of non-blank characters, or nothing when the run is no
// abbreviation. All capitals give the expansion in capitals, all small letters in small
// letters, a capital followed by small letters with a capital first letter; any other mix
// gives it as listed.
std::optional<QString> ExpandAbbreviation(const QString& run);

}  // namespace tavix::ide
