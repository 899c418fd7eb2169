// The character classes that the evaluator's passes and EVAL's substitution share.
#pragma once

namespace tavix::vm {

// The digits and ".": the characters of a number.
inline bool IsNumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The eight operator characters, at which EVAL also splits its expression into tokens.
inline bool IsOperatorCharacter(char c) {
  switch (c) {
    case '%':
    case '*':
    case '+':
    case '-':
    case '/':
    case '<':
    case '>':
    case '^': return true;
    default: return false;
  }
}

// "A" to "Z" and "a" to "z"; no other byte, whatever the locale.
inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace tavix::vm
