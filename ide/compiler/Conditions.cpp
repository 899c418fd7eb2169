#include "ide/compiler/Conditions.h"

#include <chrono>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/HexText.h"
#include "common/TextPositions.h"
#include "common/Trim.h"
#include "ide/compiler/TextCuts.h"

namespace tavix::compiler {
namespace {

constexpr int kRightOperandCut = 100;

struct Condition {
  std::string left;   // the operands as VarRef gives them
  std::string right;
  std::string op;
};

// The jump words of each operator: they jump exactly when the condition fails.
struct OperatorJumps {
  std::string_view op;
  std::vector<std::string_view> words;
};

const std::vector<OperatorJumps>& JumpTable() {
  static const std::vector<OperatorJumps> table = {
      {"==", {"JMNE"}},        {"!=", {"JME"}},         {">=", {"JMS"}},
      {"<=", {"JMG"}},         {">", {"JMS", "JME"}},   {"<", {"JMG", "JME"}},
  };
  return table;
}

// The text behind the keyword: left operand, a blank, the operator, a blank, the right
// operand, whose first 100 characters count.
Condition ParseCondition(const CompilerState& s, int keywordLength) {
  std::string c = Trim(CopyFrom(s.LineText, keywordLength + 1));
  std::string left = TextBefore(c, " ");
  Delete(c, 1, Length(left));
  c = Trim(c);
  std::string right = Copy(TextBehind(c, " "), 1, kRightOperandCut);
  std::string op = Trim(TextBefore(c, " "));
  return {s.Ref(Trim(left)), s.Ref(Trim(right)), op};
}

// A label that is new in this compile: "::" and eight hexadecimal digits, drawn after
// seeding from the clock.
std::string DrawBlockLabel(CompilerState& s) {
  if (s.LabelCount >= kLabelBound) s.StopAtLine("Too many blocks!");
  std::minstd_rand random(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  std::uniform_int_distribution<uint32_t> draw(0, kLabelBound - 1);
  uint32_t number = draw(random);
  if (s.LabelDrawn.empty()) s.LabelDrawn.resize(kLabelBound);
  while (s.LabelDrawn[number]) number = draw(random);
  s.LabelDrawn[number] = true;
  ++s.LabelCount;
  return "::" + HexText(number, 8);
}

// The jump lines for the condition's operator, joined by separator.
std::string JumpLines(const CompilerState& s, const Condition& condition, const std::string& label,
                      std::string_view separator) {
  for (const OperatorJumps& entry : JumpTable()) {
    if (entry.op != condition.op) continue;
    std::string lines;
    for (std::string_view word : entry.words) {
      if (!lines.empty()) lines += separator;
      lines += word;
      lines += " " + label;
    }
    return lines;
  }
  s.StopAtLine("Wrong condition operator: " + condition.op);
}

// The end line of the block that opens at LineIndex: the first line, counting from the
// opening line itself, whose end word brings the depth of its kind back to 0. From an
// opener that is the first line at which the running depth falls to 0; from any other line
// the depth must first rise to 1.
int FindEndLine(CompilerState& s, BlockCount kind) {
  LineBuffer& lines = s.PreparedLines;
  int32_t depth = CountOf(lines.Get(s.LineIndex), kind);
  int32_t from = s.LineIndex + 1;
  if (depth <= 0) {
    int32_t opener = lines.FindForward(kind, from, 1, false, depth);
    if (opener < 0) return -1;
    from = opener + 1;
  }
  return lines.FindForward(kind, from, 0, true, depth);
}

}  // namespace

void UntilLoop(CompilerState& s) {
  Condition condition = ParseCondition(s, 5);
  std::string label = DrawBlockLabel(s);
  // "|" keeps the jump lines in one line through a reset of the list; the make rule splits them.
  s.JumpText = JumpLines(s, condition, label, "|");
  s.Emit(label);
  if (int end = FindEndLine(s, BlockCount::Until); end >= 0) {
    s.SetLine(end, "@MAKE@CMP " + condition.left + " " + condition.right + "|" + s.JumpText);
  }
  s.LineText.clear();
}

void IfBlock(CompilerState& s) {
  Condition condition = ParseCondition(s, 2);
  std::string label = DrawBlockLabel(s);
  s.JumpText = JumpLines(s, condition, label, "\r\n");
  s.Emit("CMP ", condition.left, " ", condition.right);
  s.Emit(s.JumpText);
  if (int end = FindEndLine(s, BlockCount::If); end >= 0) s.SetLine(end, label);
  ++s.LineIndex;
}

}  // namespace tavix::compiler
