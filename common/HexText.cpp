#include "common/HexText.h"

namespace tavix {

std::string HexText(uint32_t value, int minDigits) {
  std::string text;
  AppendHexText(text, value, minDigits);
  return text;
}

// The digits are made last one first in a small buffer, then written in order.
void AppendHexText(std::string& out, uint32_t value, int minDigits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  char reversed[8];
  int count = 0;
  do {
    reversed[count++] = kDigits[value & 0xF];
    value >>= 4;
  } while (value != 0);
  for (int pad = count; pad < minDigits; ++pad) out += '0';
  while (count > 0) out += reversed[--count];
}

}  // namespace tavix
