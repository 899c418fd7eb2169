#include "vm/NumberText.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/Errors.h"

namespace tavix::vm {
namespace {

constexpr int kSignificantDigits = 15;
constexpr long double kFifteenDigitLimit = 1e15L;

// Decimal digits d1 d2 ... of a positive value, which stands for 0.d1d2... x 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits and the exponent of a positive value correctly rounded to count digits, from
// the C library's scientific form. Every character between the digits that is not a digit
// is the locale's decimal point and is passed over.
Decimal ScientificDigits(long double value, int count) {
  std::array<char, 64> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.*Le", count - 1, value);
  Decimal decimal;
  size_t i = 0;
  for (; buffer[i] != '\0' && buffer[i] != 'e'; ++i) {
    if (IsDigit(buffer[i])) decimal.digits += buffer[i];
  }
  decimal.exponent = std::atoi(buffer.data() + (buffer[i] == 'e' ? i + 1 : i)) + 1;
  return decimal;
}

// Powers of ten that the extended format holds exactly (up to 10^27).
long double ExactPowerOfTen(int power) {
  long double result = 1;
  for (int i = 0; i < power; ++i) result *= 10;
  return result;
}

// Whether value equals the integer digits x 10^power exactly. Only 10^-22 to 10^6 can give
// an exact 16-digit decimal that ends in 5 within a 64-bit significand, so other powers
// answer false at once. The product is exact exactly when it raises no inexact flag.
bool EqualsExactly(long double value, const std::string& digits, int power) {
  if (power > 6 || power < -22) return false;
  const long double integer = static_cast<long double>(std::strtoll(digits.c_str(), nullptr, 10));
  volatile long double factor = power >= 0 ? integer : value;
  volatile long double scale = ExactPowerOfTen(power >= 0 ? power : -power);
  std::feclearexcept(FE_INEXACT);
  volatile long double product = factor * scale;
  if (std::fetestexcept(FE_INEXACT) != 0) return false;
  return product == (power >= 0 ? value : integer);
}

// Adds one to the last digit, carrying; a carry out of the first digit raises the exponent.
void RoundUp(Decimal& decimal) {
  for (size_t i = decimal.digits.size(); i-- > 0;) {
    if (decimal.digits[i] != '9') {
      ++decimal.digits[i];
      return;
    }
    decimal.digits[i] = '0';
  }
  decimal.digits.insert(decimal.digits.begin(), '1');
  decimal.digits.pop_back();
  ++decimal.exponent;
}

// A positive value rounded to 15 digits, an exact half rounding up (the C library's
// rounding sends it to the even neighbour).
Decimal RoundedDigits(long double value) {
  Decimal sixteen = ScientificDigits(value, kSignificantDigits + 1);
  if (sixteen.digits.back() == '5' &&
      EqualsExactly(value, sixteen.digits, sixteen.exponent - kSignificantDigits - 1)) {
    sixteen.digits.pop_back();
    RoundUp(sixteen);
    return sixteen;
  }
  return ScientificDigits(value, kSignificantDigits);
}

// The fixed or the scientific notation of the digits, built by appending.
std::string Format(const Decimal& decimal, bool negative) {
  const std::string& digits = decimal.digits;
  const int exponent = decimal.exponent;
  const size_t count = digits.size();
  std::string text;
  if (negative) text += '-';
  if (exponent >= -3 && exponent <= kSignificantDigits) {
    const size_t whole = exponent > 0 ? static_cast<size_t>(exponent) : 0;
    if (whole == 0) {
      text.append("0.").append(static_cast<size_t>(-exponent), '0').append(digits);
    } else if (count <= whole) {
      text.append(digits).append(whole - count, '0');
    } else {
      text.append(digits, 0, whole).append(1, '.').append(digits, whole);
    }
    return text;
  }
  text += digits[0];
  if (count > 1) text.append(1, '.').append(digits, 1);
  text += 'E';
  text += std::to_string(exponent - 1);
  return text;
}

// A whole number below 10^15, which is written with all its digits and read back exactly.
bool IsSmallWholeNumber(long double value) {
  const long double magnitude = std::fabs(value);
  return magnitude < kFifteenDigitLimit && magnitude == std::trunc(magnitude);
}

[[noreturn]] void RaiseNotAFloat(std::string_view text) {
  std::string message(1, '\'');
  message.append(text).append("' is not a valid floating point value");
  Raise("EConvertError", message);
}

}  // namespace

std::string NumberText(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  long double magnitude = std::fabs(value);
  if (magnitude < LDBL_MIN) return "0";
  // A whole number of up to 15 digits is its own text; the usual EVAL values are such.
  if (IsSmallWholeNumber(value)) {
    return std::to_string(static_cast<int64_t>(value));
  }
  Decimal decimal = RoundedDigits(magnitude);
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  return Format(decimal, value < 0);
}

long double ThroughNumberText(long double value) {
  if (IsSmallWholeNumber(value)) return static_cast<long double>(static_cast<int64_t>(value));
  return ReadNumberText(NumberText(value));
}

bool HasScientificText(long double value) {
  return !IsSmallWholeNumber(value) && NumberText(value).find('E') != std::string::npos;
}

long double ReadNumberText(std::string_view text) {
  // The usual entry, a whole number of up to 18 digits without sign or blanks, is exact.
  if (!text.empty() && text.size() <= 18 && std::all_of(text.begin(), text.end(), IsDigit)) {
    int64_t whole = 0;
    for (char c : text) whole = whole * 10 + (c - '0');
    return static_cast<long double>(whole);
  }
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  size_t i = begin;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // The value is rebuilt as plain digits and a decimal exponent, a form that the C
  // library reads the same way in every locale.
  std::string digits;
  long long exponent = 0;
  bool point = false;
  for (; i < end && (IsDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
    if (text[i] == '.') {
      point = true;
    } else {
      digits += text[i];
      if (point) --exponent;
    }
  }
  if (digits.empty() && !point) RaiseNotAFloat(text);
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    long long written = 0;
    constexpr long long kBeyondRange = 1000000;  // far beyond the extended range either way
    for (; i < end && IsDigit(text[i]); ++i) written = std::min(written * 10 + (text[i] - '0'), kBeyondRange);
    exponent += negativeExponent ? -written : written;
  }
  if (i != end) RaiseNotAFloat(text);
  if (digits.empty()) return 0;

  // Up to 18 digits of a whole number convert exactly without the C library's reading.
  if (exponent == 0 && digits.size() <= 18) {
    long double whole = static_cast<long double>(std::stoll(digits));
    return negative ? -whole : whole;
  }
  std::string plain = digits + "e" + std::to_string(exponent);
  long double value = std::strtold(plain.c_str(), nullptr);
  if (std::isinf(value)) RaiseNotAFloat(text);
  return negative ? -value : value;
}

}  // namespace tavix::vm
