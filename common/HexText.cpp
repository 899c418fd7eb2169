/*
 * Takes four bits at a time from the low end, so the digits come out backwards and are reversed
 * last.
 */
#include "common/HexText.h"

namespace tavix {

std::string HexText(uint32_t value, int minDigits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string reversed;
  // Runs once even for 0, which gives "0".
  do {
    reversed.push_back(kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  while (static_cast<int>(reversed.size()) < minDigits) reversed.push_back('0');
  return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace tavix
