// The character classes of the evaluator's passes (the operator characters are common/OperatorText.h).
#pragma once

#include "common/OperatorText.h"

namespace tavix::vm {

// The digits and ".": the characters of a number.
inline bool IsNumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// "A" to "Z" and "a" to "z"; no other byte, whatever the locale.
inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace tavix::vm
