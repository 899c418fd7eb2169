// The routines of the evaluator's fourteen named functions. x is element 0 of the
// parameters (the last argument as written), y element 1; a missing element counts as 0.
// They check no argument: outside their domains the floating-point fault of the caller's
// test, or EDivByZero for nww and nwd with a divisor of 0, ends the run.
#pragma once

#include <cstdint>

#include "vm/ExpressionParser.h"

namespace tavix::vm {

long double BuiltinSqrt(const TParam& params);
long double BuiltinSin(const TParam& params);
long double BuiltinCos(const TParam& params);
long double BuiltinAsin(const TParam& params);
long double BuiltinAcos(const TParam& params);
long double BuiltinAtan(const TParam& params);
long double BuiltinMin(const TParam& params);
long double BuiltinMax(const TParam& params);
long double BuiltinNww(const TParam& params);
long double BuiltinNwd(const TParam& params);
long double BuiltinSqr(const TParam& params);
long double BuiltinRound(const TParam& params);
long double BuiltinPi(const TParam& params);
long double BuiltinAbs(const TParam& params);

// The first of a, 2a, 3a, ... (products wrapped to 32 bits) that b divides; EDivByZero
// for b = 0. It has the sign of a while no product needs more than 32 bits.
int32_t LeastCommonMultiple(int32_t a, int32_t b);

// a x b (wrapped to 32 bits) divided by LeastCommonMultiple(a, b), truncated;
// EDivByZero when either is 0.
int32_t GreatestCommonDivisor(int32_t a, int32_t b);

}  // namespace tavix::vm
