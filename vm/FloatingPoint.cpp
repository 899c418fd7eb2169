#include "vm/FloatingPoint.h"

#include <cfenv>
#include <cmath>

#include "common/Errors.h"

namespace tavix::vm {
namespace {

constexpr int kTestedFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
constexpr long double kTwoTo63 = 9223372036854775808.0L;

[[noreturn]] void RaiseInvalidOperation() { Raise("EInvalidOp", "Invalid floating point operation"); }

// An integral value as a 64-bit integer; EInvalidOp when it does not fit (NaN included).
int64_t IntegralToInt64(long double integral) {
  if (!(integral >= -kTwoTo63 && integral < kTwoTo63)) RaiseInvalidOperation();
  return static_cast<int64_t>(integral);
}

}  // namespace

// The control word that the initialisation sets, 0x037F, is exactly the one wanted.
void ResetFloatUnit() { __asm__ volatile("fninit"); }

void ClearFloatFaults() { std::feclearexcept(kTestedFaults); }

void RaiseFloatFaults() {
  int raised = std::fetestexcept(kTestedFaults);
  if (raised == 0) return;
  std::feclearexcept(kTestedFaults);
  if (raised & FE_INVALID) RaiseInvalidOperation();
  if (raised & FE_DIVBYZERO) Raise("EZeroDivide", "Floating point division by zero");
  Raise("EOverflow", "Floating point overflow");
}

int64_t RoundToInt64(long double value) { return IntegralToInt64(std::nearbyintl(value)); }

int64_t TruncToInt64(long double value) { return IntegralToInt64(std::truncl(value)); }

}  // namespace tavix::vm
