// The unchecked error that a piece of code raises, as "class: message", for comparisons.
#pragma once

#include <string>

#include "common/Errors.h"

namespace tavix::test {

// "" when the code raises nothing.
template <typename Code>
std::string RaisedError(Code code) {
  try {
    code();
  } catch (const tavix::Error& error) {
    return error.ClassName() + ": " + error.Message();
  }
  return "";
}

inline const char* const kZeroDivide = "EZeroDivide: Floating point division by zero";
inline const char* const kInvalidOp = "EInvalidOp: Invalid floating point operation";
inline const char* const kOverflow = "EOverflow: Floating point overflow";
inline const char* const kDivByZero = "EDivByZero: Division by zero";

}  // namespace tavix::test
