// Extended-precision arithmetic of the evaluator with its faults: the x87 runs with every
// exception masked (ResetFloatUnit), so after each operation that can fault the flags are
// tested and the matching error raised (invalid operation, division by zero, overflow).
// Underflow stays quiet: too small a result is simply 0 or a denormal.
#pragma once

#include <cstdint>

namespace tavix::vm {

// Puts the x87 in the state that the evaluator needs, whatever a library that the program
// called left there: an empty register stack, no flags, every exception masked (the flags
// are tested instead), 64-bit significands and rounding to nearest. Called where no
// floating-point value is live, as at the entry of a function.
void ResetFloatUnit();

// Clears the flags that RaiseFloatFaults tests.
void ClearFloatFaults();

// EInvalidOp, EZeroDivide or EOverflow when the flag is set since the last clear.
void RaiseFloatFaults();

// Runs operation(a, b) on extended values and raises its fault. The operands pass through
// volatile copies read after the clear, and the result is stored before the test, so the
// compiler cannot move the arithmetic out of the checked stretch.
template <typename Operation>
long double Checked(Operation operation, long double a, long double b = 0) {
  volatile long double left = a;
  volatile long double right = b;
  ClearFloatFaults();
  volatile long double result = operation(left, right);
  RaiseFloatFaults();
  return result;
}

// value rounded to the nearest integer, halfway to even; EInvalidOp beyond 64 bits.
int64_t RoundToInt64(long double value);

// value truncated toward zero; EInvalidOp beyond 64 bits.
int64_t TruncToInt64(long double value);

// The low 32 bits of a 64-bit integer, read as a signed 32-bit integer.
inline int32_t Low32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

}  // namespace tavix::vm
