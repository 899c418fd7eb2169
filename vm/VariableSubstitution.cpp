#include "vm/VariableSubstitution.h"

#include <charconv>

#include "common/OperatorText.h"
#include "vm/ExpressionParser.h"
#include "vm/OperandValues.h"

namespace tavix::vm {

EvalSite::EvalSite(std::string_view expression) {
  VisitOperands(
      expression,
      [&](std::string_view token) {
        if (!token.starts_with('$')) {
          tail += token;
          return;
        }
        pieces.push_back({std::move(tail), ReadReference(token, tables)});
        tail.clear();
      },
      [&](char separator) { tail += separator; });
}

void EvalSite::ReadValues(MachineState& state) {
  values_.resize(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) values_[i] = state.Variable(ResolveId(state, tables, pieces[i].reference));
}

std::string EvalSite::TextWithPositions(std::vector<int32_t>& positions) const {
  std::string text;
  positions.clear();
  for (size_t i = 0; i < pieces.size(); ++i) {
    text += pieces[i].text;
    positions.push_back(static_cast<int32_t>(text.size()) + 1);
    char digits[16];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, values_[i]).ptr);
  }
  text += tail;
  return text;
}

std::string EvalSite::Text() const {
  std::vector<int32_t> positions;
  return TextWithPositions(positions);
}

std::string EvalSite::Substitute(MachineState& state) {
  ReadValues(state);
  return Text();
}

std::string SubstituteVariables(MachineState& state, std::string_view expression) {
  return EvalSite(expression).Substitute(state);
}

long double EvalSite::Evaluate(TExpressionParser& evaluator) {
  bool negative = false;
  for (int32_t value : values_) negative = negative || value < 0;
  if (shape_ == Shape::Reusable && !negative) {
    for (size_t i = 0; i < slots_.size(); ++i) {
      PostfixItem& number = items_[slots_[i]];
      number.read = number.value = static_cast<long double>(values_[i]);
    }
    return evaluator.EvaluateConverted(items_);
  }
  if (shape_ == Shape::General || negative) return evaluator.Evaluate(Text());

  // The first text without a negative value decides.
  std::vector<int32_t> positions;
  const std::string text = TextWithPositions(positions);
  bool asItStands = false;
  const long double value = evaluator.Evaluate(text, items_, asItStands);
  const int32_t code = evaluator.ErrorCode;
  const bool converted = code != kOpenParenthesis && code != kSurplusParenthesis && code != kTwoOperators;
  shape_ = Shape::General;
  if (!converted || !asItStands) return value;
  slots_.clear();
  for (size_t item = 0; item < items_.size() && slots_.size() < positions.size(); ++item) {
    if (items_[item].kind == PostfixItem::Kind::Number && items_[item].position == positions[slots_.size()]) {
      slots_.push_back(item);
    }
  }
  if (slots_.size() == positions.size()) shape_ = Shape::Reusable;
  return value;
}

}  // namespace tavix::vm
