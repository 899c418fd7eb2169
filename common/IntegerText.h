// Integer text: the one number syntax that both programs read. Blanks (0x20 only) in
// front, at most one sign, then decimal digits, or hexadecimal digits after "$", "x",
// "X", "0x" or "0X"; nothing may follow. Decimal values lie in the signed 32-bit range;
// hexadecimal values fit 32 bits and read as two's complement. A NUL ends the text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavix {

// The soft test: the value, or nothing when the text is not an integer text.
std::optional<int32_t> TryReadInteger(std::string_view text);

inline bool IsIntegerText(std::string_view text) { return TryReadInteger(text).has_value(); }

// Reads without a soft test: EConvertError "'%s' is not a valid integer value" otherwise.
int32_t ReadInteger(std::string_view text);

}  // namespace tavix
