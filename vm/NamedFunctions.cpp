#include "vm/NamedFunctions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/Errors.h"
#include "vm/FloatingPoint.h"

namespace tavix::vm {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;  // the nearest extended value
constexpr long double kTwoTo63 = 9223372036854775808.0L;

long double Arg(const TParam& params, size_t index) { return index < params.size() ? params[index] : 0; }

// v rounded to the nearest integer, halfway to even, as 64 bits, of which the low 32 count.
int32_t RoundedInt(long double v) { return Low32(RoundToInt64(v)); }

[[noreturn]] void RaiseDivByZero() { Raise("EDivByZero", "Division by zero"); }

uint32_t Magnitude(int32_t value) {
  return value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
}

// The sine and cosine instructions leave values of 2^63 and more unreduced: 0 for them.
long double Periodic(long double (*function)(long double), long double x) {
  return std::fabs(x) >= kTwoTo63 ? 0 : function(x);
}

// The smallest x >= 0 with low <= (factor x) mod modulus <= high, or nothing; 0 <= factor <
// modulus <= 2^32 and 0 <= low <= high < modulus. When no multiple of factor lies in the
// range, it is narrower than factor, and the hit is the first y for which modulus y,
// taken modulo factor, falls in the mirrored range (Euclid's steps on the moduli).
std::optional<uint64_t> FirstHit(uint64_t factor, uint64_t modulus, uint64_t low, uint64_t high) {
  if (low == 0) return 0;
  if (factor == 0) return std::nullopt;
  const uint64_t x = (low + factor - 1) / factor;
  if (factor * x <= high) return x;
  std::optional<uint64_t> y = FirstHit(modulus % factor, factor, (factor - high % factor) % factor,
                                       (factor - low % factor) % factor);
  if (!y) return std::nullopt;
  return (low + modulus * *y + factor - 1) / factor;
}

// The inverse of an odd number modulo 2^32 (Newton's steps, each doubling the correct bits).
uint32_t OddInverse(uint32_t odd) {
  uint32_t inverse = odd;
  for (int i = 0; i < 5; ++i) inverse *= 2 - odd * inverse;
  return inverse;
}

int CountTrailingZeros(uint32_t value) {
  int count = 0;
  for (; (value & 1u) == 0; value >>= 1) ++count;
  return count;
}

}  // namespace

long double BuiltinSqrt(const TParam& params) { return std::sqrt(Arg(params, 0)); }
long double BuiltinSin(const TParam& params) { return Periodic(std::sin, Arg(params, 0)); }
long double BuiltinCos(const TParam& params) { return Periodic(std::cos, Arg(params, 0)); }

long double BuiltinAsin(const TParam& params) {
  long double x = Arg(params, 0);
  return std::atan2(x, std::sqrt(1 - x * x));
}

long double BuiltinAcos(const TParam& params) {
  long double x = Arg(params, 0);
  return std::atan2(std::sqrt(1 - x * x), x);
}

long double BuiltinAtan(const TParam& params) { return std::atan2(Arg(params, 0), 1.0L); }
long double BuiltinMin(const TParam& params) { return std::fmin(Arg(params, 0), Arg(params, 1)); }
long double BuiltinMax(const TParam& params) { return std::fmax(Arg(params, 0), Arg(params, 1)); }

long double BuiltinNww(const TParam& params) {
  return LeastCommonMultiple(RoundedInt(Arg(params, 0)), RoundedInt(Arg(params, 1)));
}

long double BuiltinNwd(const TParam& params) {
  return GreatestCommonDivisor(RoundedInt(Arg(params, 0)), RoundedInt(Arg(params, 1)));
}

long double BuiltinSqr(const TParam& params) { return Arg(params, 0) * Arg(params, 0); }
long double BuiltinRound(const TParam& params) { return static_cast<long double>(RoundToInt64(Arg(params, 0))); }
long double BuiltinPi(const TParam&) { return kPi; }
long double BuiltinAbs(const TParam& params) { return std::fabs(Arg(params, 0)); }

// The search tries p = c x a for c = 1, 2, ... with the product wrapped to 32 bits, until b
// divides p; c itself wraps to 0 after 2^32 - 1, where p = 0 ends every search. Trying the
// products one by one can take 2^32 steps, so the first c is found directly instead: with
// a = 2^t a' and |b| = 2^r b' (a', b' odd), the p that b divides are the multiples J of
// U = 2^max(t,r) b' within the signed 32-bit range, and the c that gives J U is 2^max(r-t,0)
// x where J = x a' / b' modulo N = 2^(32 - max(t,r)). So the first c is the smallest x >= 1
// whose residue x a' / b' mod N stands for a J in that range: residues 1 to Jmax for the
// positive J, N - |Jmin| to N - 1 for the negative ones. When none does, the search ends at
// the product 0.
int32_t LeastCommonMultiple(int32_t a, int32_t b) {
  if (b == 0) RaiseDivByZero();
  const uint32_t factor = static_cast<uint32_t>(a);
  if (factor == 0) return 0;
  const uint32_t divisor = Magnitude(b);
  const int t = CountTrailingZeros(factor);
  const int r = CountTrailingZeros(divisor);
  const int q = std::max(t, r);
  const uint64_t modulus = uint64_t{1} << (32 - q);
  const uint64_t unit = static_cast<uint64_t>(divisor >> r) << q;
  const uint64_t residue = (static_cast<uint64_t>((factor >> t) * OddInverse(divisor >> r))) & (modulus - 1);
  const uint64_t positiveCount = 0x7FFFFFFFu / unit;
  const uint64_t negativeCount = 0x80000000u / unit;

  std::optional<uint64_t> first;
  if (positiveCount > 0) first = FirstHit(residue, modulus, 1, positiveCount);
  if (negativeCount > 0) {
    std::optional<uint64_t> negative = FirstHit(residue, modulus, modulus - negativeCount, modulus - 1);
    if (negative && (!first || *negative < *first)) first = negative;
  }
  if (!first) return 0;
  const uint32_t c = static_cast<uint32_t>(*first << std::max(r - t, 0));
  return static_cast<int32_t>(c * factor);
}

int32_t GreatestCommonDivisor(int32_t a, int32_t b) {
  const int32_t multiple = LeastCommonMultiple(a, b);
  if (multiple == 0) RaiseDivByZero();
  const int32_t product = static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
  return Low32(static_cast<int64_t>(product) / multiple);
}

}  // namespace tavix::vm
