// The helpers of the conversion from infix to postfix text (TExpressionParser::ToPostfix).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavix::vm {

// 0 for "+" and "-", 1 for "*" and "/", 2 for "^"; -1 for every other text ("%", "<",
// ">", "(", a name, the empty text), the lowest, so that these pop every item.
int32_t OperatorPriority(std::string_view item);

// Whether a text is not empty and holds only digits and ".".
bool IsNumberText(std::string_view text);

// Reads the longest run of number characters from the 1-based position, moves the
// position past it, and gives the run read as a Number text.
long double ReadNumber(std::string_view expression, int& position);

}  // namespace tavix::vm
