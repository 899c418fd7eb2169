#include "ide/compiler/NameHelpers.h"

#include "common/LineList.h"
#include "common/OperatorText.h"
#include "common/TextPositions.h"
#include "common/Trim.h"

namespace tavix::compiler {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr size_t kClosingCut = 1000;  // characters removed at the first ")" of an argument text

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
// level that is not an element name of a declared base ends the walk. A text without "["
// has no element form, whatever KeywordPos would leave out of it.
void AppendVarRef(std::string& out, const NameTable& names, std::string_view text) {
  std::string_view current = TrimView(text);
  while (current.find('[') != std::string_view::npos) {
    int open = KeywordPos(current, "[");
    if (open == 0 || KeywordPos(current, "]") == 0) break;
    std::optional<int32_t> base = names.Find(CopyView(current, 1, open - 1));
    if (!base) {
      out += current;
      return;
    }
    AppendVariableReference(out, *base);
    out += '?';
    std::string_view index = CopyFromView(current, open + 1);
    if (!index.empty()) index.remove_suffix(1);  // the closing "]"
    current = TrimView(index);
  }
  if (std::optional<int32_t> slot = names.Find(current)) {
    AppendVariableReference(out, *slot);
  } else {
    out += current;
  }
}

std::string VarRef(const NameTable& names, std::string_view text) {
  std::string reference;
  AppendVarRef(reference, names, text);
  return reference;
}

// An expression that ends with an operator gets the empty operand's reference behind it.
void AppendTranslatedExpr(std::string& out, const NameTable& names, std::string_view expression) {
  AppendMappedOperands(out, expression,
                       [&](std::string& into, std::string_view operand) { AppendVarRef(into, names, operand); });
}

std::string TranslateExpr(const NameTable& names, std::string_view expression) {
  std::string result;
  AppendTranslatedExpr(result, names, expression);
  return result;
}

std::optional<std::string> ArgumentText(std::string_view text) {
  int open = Pos("(", text);
  if (open == 0) return std::nullopt;
  std::string arguments = CopyFrom(text, open + 1);
  if (int close = Pos(")", arguments)) Delete(arguments, close, static_cast<int>(kClosingCut));
  return arguments;
}

// The arguments are the pieces between the commas, a "," at the very end adding none; an
// argument text with a line break or NUL in it is read as the line list that it gives with
// every "," made a line break.
void AppendArgPushes(std::string& out, const NameTable& names, std::string_view text) {
  size_t open = text.find('(');
  if (open == std::string_view::npos) {
    out += "PUSH 1";
    out += kLineBreak;
    return;
  }
  std::string_view arguments = text.substr(open + 1);
  std::string cut;
  if (size_t close = arguments.find(')'); close != std::string_view::npos) {
    if (arguments.size() > close + kClosingCut) {
      cut = std::string(arguments.substr(0, close)) + std::string(arguments.substr(close + kClosingCut));
      arguments = cut;
    } else {
      arguments = arguments.substr(0, close);
    }
  }
  auto push = [&](std::string_view argument) {
    out += "PUSH ";
    AppendVarRef(out, names, argument);
    out += kLineBreak;
  };
  if (arguments.find(',') == std::string_view::npos) {
    push(arguments);
  } else if (HoldsLineBreakOrNul(arguments)) {
    ForEachLine(ReplaceAll(arguments, ",", kLineBreak), push);
  } else {
    size_t start = 0;
    for (size_t comma; (comma = arguments.find(',', start)) != std::string_view::npos; start = comma + 1) {
      push(arguments.substr(start, comma - start));
    }
    if (start < arguments.size()) push(arguments.substr(start));
  }
}

std::string ArgPushes(const NameTable& names, std::string_view text) {
  std::string pushes;
  AppendArgPushes(pushes, names, text);
  return pushes;
}

}  // namespace tavix::compiler
