// What EVAL reads from its expression once, the first time its line runs: the expression
// without blanks as the texts that stay as written, and between them the variable
// references whose values are put in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vm/Operands.h"

namespace tavix::vm {

struct MachineState;

struct EvalSite {
  // Reads the expression's tokens: each one that begins with "$" becomes a reference.
  explicit EvalSite(std::string_view expression);

  // The expression with each reference replaced by its variable's value in decimal; a
  // reference that fails is raised when its turn comes, left to right.
  std::string Substitute(MachineState& state) const;

  struct Piece {
    std::string text;    // written as it stands, before the reference
    Operand reference;   // Variable, Indexed or Failed
  };
  std::vector<Piece> pieces;
  std::string tail;      // after the last reference
  OperandTables tables;  // the parts of its indexed references and its failed readings
};

}  // namespace tavix::vm
