#include "vm/FloatingPoint.h"

#include <fpu_control.h>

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

void ResetFloatControl() {
  fpu_control_t control;
  _FPU_GETCW(control);
  constexpr fpu_control_t kMasks = _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
  constexpr fpu_control_t kPrecisionAndRounding = _FPU_EXTENDED | _FPU_RC_ZERO;  // both fields, all bits set
  control = static_cast<fpu_control_t>((control & ~kPrecisionAndRounding) | kMasks | _FPU_EXTENDED | _FPU_RC_NEAREST);
  _FPU_SETCW(control);
}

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
