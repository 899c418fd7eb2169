#include "ide/compiler/NameHelpers.h"

#include "common/LineList.h"
#include "common/OperatorText.h"
#include "common/TextPositions.h"
#include "common/Trim.h"

namespace tavix::compiler {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr int kClosingCut = 1000;  // characters removed at the first ")" of an argument text

std::string PushLine(const NameTable& names, std::string_view argument) {
  std::string line = "PUSH " + VarRef(names, argument);
  line += kLineBreak;
  return line;
}

// KeywordPos on a text from which the first literal is already taken out.
int SearchCopy(std::string_view copy, std::string_view search) {
  if (copy.starts_with(search)) return 1;
  std::string padded = " ";
  padded += search;
  padded += ' ';
  if (int found = Pos(padded, copy)) return found;
  return Pos(search, copy);
}

}  // namespace

int KeywordPos(std::string_view line, std::string_view search) {
  if (search.empty()) return 0;
  int open = Pos("\"", line);
  int close = open > 0 ? Pos("\"", line, open + 1) : 0;
  if (close == 0) return SearchCopy(line, search);
  std::string copy(line);
  Delete(copy, open, close - open);  // the opening quote and the literal's text; its closing quote stays
  return SearchCopy(copy, search);
}

// Walks the nesting of an element name from the outside in, so that no input nests the
// call stack: each level whose base is declared adds its reference and "?", and the first
// level that is not an element name of a declared base ends the walk.
std::string VarRef(const NameTable& names, std::string_view text) {
  std::string prefix;
  std::string current = Trim(text);
  while (true) {
    int open = KeywordPos(current, "[");
    if (open == 0 || KeywordPos(current, "]") == 0) break;
    std::optional<int32_t> base = names.Find(Copy(current, 1, open - 1));
    if (!base) return prefix + current;
    prefix += VariableReference(*base) + "?";
    std::string index = CopyFrom(current, open + 1);
    if (!index.empty()) index.pop_back();  // the closing "]"
    current = Trim(index);
  }
  std::optional<int32_t> slot = names.Find(current);
  return prefix + (slot ? VariableReference(*slot) : current);
}

// An expression that ends with an operator gets the empty operand's reference behind it.
std::string TranslateExpr(const NameTable& names, std::string_view expression) {
  return MapOperands(expression, [&](const std::string& operand) { return VarRef(names, operand); });
}

std::optional<std::string> ArgumentText(std::string_view text) {
  int open = Pos("(", text);
  if (open == 0) return std::nullopt;
  std::string arguments = CopyFrom(text, open + 1);
  if (int close = Pos(")", arguments)) Delete(arguments, close, kClosingCut);
  return arguments;
}

std::string ArgPushes(const NameTable& names, std::string_view text) {
  std::optional<std::string> arguments = ArgumentText(text);
  if (!arguments) return "PUSH 1" + std::string(kLineBreak);
  if (Pos(",", *arguments) == 0) return PushLine(names, *arguments);
  std::string pushes;
  for (const std::string& argument : SplitLines(ReplaceAll(*arguments, ",", kLineBreak))) {
    pushes += PushLine(names, argument);
  }
  return pushes;
}

}  // namespace tavix::compiler
