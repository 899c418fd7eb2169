// What EVAL reads from its expression once, the first time its line runs: the expression
// without blanks as the texts that stay as written, and between them the variable
// references whose values are put in. When no value is negative, the values' digits only
// fill number runs of their own, so the conversion of the first such text serves every
// later one with the numbers put in; an expression that the normalisation changes or the
// conversion rejects always takes the whole path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vm/Operands.h"
#include "vm/PostfixItems.h"

namespace tavix::vm {

struct MachineState;
class TExpressionParser;

struct EvalSite {
  // Reads the expression's tokens: each one that begins with "$" becomes a reference.
  explicit EvalSite(std::string_view expression);

  // The expression with each reference replaced by its variable's value in decimal; a
  // reference that fails is raised when its turn comes, left to right.
  std::string Substitute(MachineState& state);

  // Reads the references' values, left to right, raising a reference that fails.
  void ReadValues(MachineState& state);
  // The expression with the values read last put in.
  std::string Text() const;
  // The value of the expression with the values read last, as the evaluator gives it for Text().
  long double Evaluate(TExpressionParser& evaluator);

  struct Piece {
    std::string text;    // written as it stands, before the reference
    Operand reference;   // Variable, Indexed or Failed
  };
  std::vector<Piece> pieces;
  std::string tail;      // after the last reference
  OperandTables tables;  // the parts of its indexed references and its failed readings

 private:
  enum class Shape : uint8_t { Unknown, Reusable, General };
  // Text(), and the 1-based position of each value in it.
  std::string TextWithPositions(std::vector<int32_t>& positions) const;

  std::vector<int32_t> values_;  // read last, one for each piece
  Shape shape_ = Shape::Unknown;
  PostfixItems items_;           // Reusable: the conversion, numbers put in at the slots
  std::vector<size_t> slots_;    // Reusable: the item of each piece's value
};

}  // namespace tavix::vm
