// The postfix form that the conversion hands to the evaluation. Numbers stay extended
// values instead of Number texts, so that neither pass writes or reads a text for them; the
// postfix text is written from the items only where it is wanted (ToPostfix, a failed
// conversion).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavix::vm {

struct PostfixItem {
  enum class Kind : uint8_t { Number, Operator, Name, Open };
  Kind kind = Kind::Open;
  char op = 0;              // Operator: the operator character
  bool scientific = false;  // Number: its Number text holds an "E", which the evaluation takes for a name
  int32_t function = -1;    // Name: the registered function's index, or -1
  int32_t position = 0;     // Number: the 1-based start of its run in the normalised expression
  long double read = 0;     // Number: the run read as a Number text
  long double value = 0;    // Number: what the evaluation reads back from the Number text of read
  std::string name;         // Name: as written
};

using PostfixItems = std::vector<PostfixItem>;

// The postfix text of the items: each one written and followed by one blank.
std::string PostfixText(const PostfixItems& items);

}  // namespace tavix::vm
