/*
 * Parses a text in one pass from left to right: blanks, sign, base prefix, digits, then the range
 * check for that base. TryReadInteger does the work and reports failure as an empty optional;
 * ReadInteger turns that into an exception.
 */
#include "common/IntegerText.h"

#include "common/Errors.h"

namespace tavix {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view UpToNul(std::string_view text) {
  size_t nul = text.find('\0');
  return nul == std::string_view::npos ? text : text.substr(0, nul);
}

}  // namespace

std::optional<int32_t> TryReadInteger(std::string_view input) {
  std::string_view text = UpToNul(input);
  size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  bool hex = false;
  if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
    hex = true;
    pos += 1;
  } else if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    hex = true;
    pos += 2;
  }
  // Refuses a text without digits, such as "", "-" or "0x"; the loop below would otherwise leave
  // it as 0.
  if (pos >= text.size()) return std::nullopt;

  uint64_t value = 0;
  for (; pos < text.size(); ++pos) {
    int digit = hex ? HexDigit(text[pos]) : (text[pos] >= '0' && text[pos] <= '9' ? text[pos] - '0' : -1);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    // Tested after each digit, so value fits 32 bits before the next multiplication and the 64-bit
    // product cannot overflow.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }

  if (hex) {
    uint32_t bits = static_cast<uint32_t>(value);
    if (negative) bits = 0u - bits;  // negation wraps around, so -$FFFFFFFF is 1
    return static_cast<int32_t>(bits);
  }
  if (negative) {
    // The negative range reaches one further: 2147483648 is accepted here and refused below.
    // Negating in 64 bits keeps that value representable.
    if (value > 2147483648ull) return std::nullopt;
    return static_cast<int32_t>(-static_cast<int64_t>(value));
  }
  if (value > 2147483647ull) return std::nullopt;
  return static_cast<int32_t>(value);
}

int32_t ReadInteger(std::string_view text) {
  std::optional<int32_t> value = TryReadInteger(text);
  if (!value) RaiseNotAnInteger(UpToNul(text));
  return *value;
}

}  // namespace tavix
