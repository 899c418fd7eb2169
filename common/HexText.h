// Hexadecimal text: upper-case digits, at least minDigits of them, more when the value
// needs them (20 with two digits is "14", 300 is "12C").
#pragma once

#include <cstdint>
#include <string>

namespace tavix {

std::string HexText(uint32_t value, int minDigits);
// Writes the same text behind out.
void AppendHexText(std::string& out, uint32_t value, int minDigits);

}  // namespace tavix
