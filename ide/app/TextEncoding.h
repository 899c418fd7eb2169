// The editors hold the system's single-byte texts as Qt strings. A text that is valid
// UTF-8 is shown as UTF-8, the platform's own encoding, unless it holds one of the
// characters that Qt's text document uses as separators (U+2029, U+FDD0, U+FDD1); any
// other text is shown byte for byte (Latin-1). Either way the bytes come back unchanged
// when the text is read again.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tavix::ide {

enum class TextEncoding { Utf8, Latin1 };

TextEncoding EncodingOf(std::string_view bytes);

QString DecodeText(std::string_view bytes, TextEncoding encoding);

// Characters that the encoding cannot hold become "?".
std::string EncodeText(const QString& text, TextEncoding encoding);

// Decodes with the encoding that the bytes themselves suggest.
QString DisplayText(std::string_view bytes);

}  // namespace tavix::ide
