// The line loop: every line of the prepared line list goes through the statement rules in
// their fixed order, each a keyword test on LineText followed by a few opcode lines.
#include "ide/compiler/Compiler.h"

#include <algorithm>

#include "common/IntegerText.h"
#include "common/TextPositions.h"
#include "common/Trim.h"
#include "ide/compiler/Classes.h"
#include "ide/compiler/CompilerState.h"
#include "ide/compiler/Conditions.h"
#include "ide/compiler/NameHelpers.h"
#include "ide/compiler/TextCuts.h"

namespace tavix::compiler {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr int kProcedureNameCut = 100;  // characters removed at the "(" of a procedure header

// Rule 5: the rest after "@MAKE@", each "|" a line break.
void MakeLines(CompilerState& s) {
  Delete(s.LineText, 1, 6);
  s.LineText = ReplaceAll(s.LineText, "|", kLineBreak);
  s.Emit(s.LineText);
}

// The parameter count of a procedure header: the operand of the first PUSH line of its
// argument text. Empty parentheses declare none.
int32_t ParameterCount(const CompilerState& s) {
  std::optional<std::string> arguments = ArgumentText(s.LineText);
  if (arguments && Trim(*arguments).empty()) return 0;
  std::vector<std::string> pushes = SplitLines(ArgPushes(s, s.LineText));
  return ReadInteger(pushes.empty() ? "" : CopyFrom(pushes.front(), Length("PUSH ") + 1));
}

// Rule 6: the procedure label and the prologue that pops the parameters, last one first.
void ProcedureHeader(CompilerState& s) {
  Delete(s.LineText, 1, 5);
  int32_t count = ParameterCount(s);
  if (int open = Pos("(", s.LineText)) Delete(s.LineText, open, kProcedureNameCut);
  const std::string name = s.LineText;
  s.Emit("::", name);
  if (count <= 0) return;  // also keeps count - 1 from overflowing for the lowest count
  s.ReserveIds(count);
  for (int32_t k = count - 1; k >= 0; --k) {
    s.Emit("NEW");
    s.Emit("POP1");
    s.Emit("MOV ", IdRef{s.VarCount}, " $0");
    s.DeclareVariable(name + ".arg" + std::to_string(k));
  }
}

// Rule 13: the array's name on its first id, size ids taken (one for size 0).
void ArrayDeclaration(CompilerState& s) {
  Delete(s.LineText, 1, 5);
  s.LineText = Trim(s.LineText);
  std::string name = Trim(TextBefore(s.LineText, "["));
  Delete(s.LineText, 1, Length(name) + 1);
  std::string sizeText = s.LineText;
  if (!sizeText.empty()) sizeText.pop_back();  // the "]"
  int32_t size = ReadInteger(sizeText);
  if (size < 0) s.StopAtLine("Wrong array size: " + sizeText);
  int32_t ids = std::max(size, int32_t{1});
  s.ReserveIds(ids);
  s.VarNames.Set(s.VarCount, std::move(name));
  s.VarCount += ids;
  s.Emit("NEW");
}

// Rule 14: the return sequence; the value stays in LineText.
void ReturnStatement(CompilerState& s) {
  Delete(s.LineText, KeywordPos(s.LineText, "return"), 6);
  s.LineText = Trim(s.LineText);
  s.Emit("MOV $0 ", RefOf{s.LineText});
  s.Emit("POPA");
  s.Emit("RET");
}

// The message of a declaration whose name is taken: the line, a few lines of context and
// the end of the opcode text so far.
std::string DuplicateMessage(const CompilerState& s, const std::string& name) {
  int first = s.LineIndex >= 5 ? s.LineIndex - 3 : s.LineIndex;
  std::string context;
  for (int k = first; k <= s.LineIndex; ++k) {
    if (k > first) context += kLineBreak;
    context += s.PreparedLines.Get(k);
  }
  std::string tail = CopyFrom(s.OpcodeText, Length(s.OpcodeText) - 19);
  return "In line:" + std::to_string(s.LineIndex) + std::string(kLineBreak) + name + " is duplicated!" +
         std::string(kLineBreak) + context + std::string(kLineBreak) + tail;
}

// Rule 15: a new variable, unless its name stands in any entry of the table.
void IntDeclaration(CompilerState& s) {
  Delete(s.LineText, 1, 3);
  s.LineText = Trim(s.LineText);
  if (s.VarNames.Contains(s.LineText)) s.Stop(DuplicateMessage(s, s.LineText));
  s.DeclareVariable(s.LineText);
  s.Emit("NEW");
}

// Rule 16: the library call block.
void ExternalCall(CompilerState& s) {
  Delete(s.LineText, 1, 9);
  s.LineText = Trim(s.LineText);
  std::string library = TextBefore(s.LineText, " ");
  Delete(s.LineText, 1, Length(library));
  std::string function = TextBefore(s.LineText, "(");  // begins with the blank behind the library
  s.Emit(PushesOf{s.LineText}, kLineBreak, "CALL ", library, " ", function, kLineBreak, "POPA");
  s.LineText.clear();
}

// The PUSH lines, the GOTO to the procedure and the POPA that runs when it returns, and
// what follows them in the same piece.
template <typename... Pieces>
void EmitCallBlock(CompilerState& s, std::string_view call, std::string_view name, const Pieces&... after) {
  s.Emit(PushesOf{call}, "GOTO ::", name, kLineBreak, "POPA", after...);
}

// Rule 18: stops when the named variable is not declared.
void NotSetCheck(CompilerState& s) {
  Delete(s.LineText, 1, 7);
  s.LineText = Trim(s.LineText);
  std::string name = TextBefore(s.LineText, " ");
  Delete(s.LineText, 1, Length(name));
  s.LineText = Trim(s.LineText);
  if (s.Ref(name) == name) {
    s.StopAtLine("Variable " + name + " is not defined! " + std::string(kLineBreak) + s.LineText);
  }
}

// Rule 19: always a stop.
void RaiseStatement(CompilerState& s) {
  Delete(s.LineText, 1, 5);
  s.StopAtLine("Exception: " + Trim(s.LineText));
}

// Rule 20: keeps the literal and copies its address.
void StringLiteral(CompilerState& s) {
  std::string left = TextBefore(s.LineText, "=");
  s.LineText = TextBehind(s.LineText, "=");
  s.Emit("STR ", s.LineText);
  s.Emit("MOV ", RefOf{left}, " $0");
}

// Rules 21 and 22: the address of a variable, or the word at an address, into the left side.
void AddressAssignment(CompilerState& s, std::string_view instruction) {
  std::string left = TextBefore(s.LineText, "=");
  Delete(s.LineText, 1, Length(left) + 2);
  s.Emit(instruction, RefOf{s.LineText});
  s.Emit("MOV ", RefOf{left}, " $0");
}

// The expression of an eval(...) source: from its first "(" to the first ")" of the text,
// or to the end when there is none.
std::string_view EvalExpression(std::string_view right) {
  int open = Pos("(", right);
  int close = Pos(")", right);
  if (close == 0) return CopyFromView(right, open + 1);
  return CopyView(right, open + 1, close - open - 1);
}

// Rule 25: an assignment of an expression, a call result or a value; always ends the line.
void DefaultStep(CompilerState& s) {
  if (s.Holds("=") && !s.Holds("if") && !s.Holds("until")) {
    std::string left = s.Ref(TextBefore(s.LineText, "="));
    std::string right = Trim(TextBehind(s.LineText, "="));
    if (KeywordPos(right, "eval(") > 0) {
      s.Emit("EVAL ", ExprOf{EvalExpression(right)});
      s.Emit("MOV ", left, " $0");
    } else if (int open = KeywordPos(right, "(")) {
      EmitCallBlock(s, right, CopyView(right, 1, open - 1), kLineBreak, "MOV ", left, " $0");
    } else {
      s.Emit("MOV ", left, " ", RefOf{right});
    }
  }
  ++s.LineIndex;
}

// One line through the statement rules, in their order. Rules 1 to 3 end the line; from
// rule 4 on each rule sees LineText as the rules before it left it.
void CompileLine(CompilerState& s) {
  s.LineText = Trim(s.PreparedLines.Get(s.LineIndex));
  // The answers of the tests stand until a rule runs; after one that can change LineText,
  // Keywords() makes them anew for what it has left.
  const KeywordScan& k = s.Keywords();
  auto ran = [&s] { s.Keywords(); };
  if (k.Holds("_vm_")) {  // 1: the raw switch
    s.RawMode = !s.RawMode;
    ++s.LineIndex;
    return;
  }
  if (s.RawMode) {  // 2: a raw line
    s.Emit(s.LineText);
    ++s.LineIndex;
    return;
  }
  if (k.StartsWith("//")) {  // 3: a comment
    ++s.LineIndex;
    return;
  }
  if (k.StartsWith("::")) s.Emit(s.LineText);  // 4: a label
  if (k.StartsWith("@MAKE@")) { MakeLines(s); ran(); }  // 5
  if (k.StartsWith("proc")) { ProcedureHeader(s); ran(); }  // 6
  if (k.StartsWith("class") && !k.Holds("endclass")) { CaptureClass(s); ran(); }  // 7
  if (k.StartsWith("endclass")) EndClass(s);  // 8
  if (k.Holds("end") && !k.Holds("endif") && !k.Holds("endclass")) s.Emit("RET");  // 9
  if (k.StartsWith("clearstack")) s.Emit("POPA");  // 10
  if (k.StartsWith("object")) {  // 11
    ObjectStatement(s);
    return;
  }
  if (k.StartsWith("inherit")) {  // 12
    InheritStatement(s);
    return;
  }
  if (k.StartsWith("array")) { ArrayDeclaration(s); ran(); }  // 13
  if (k.Holds("return")) { ReturnStatement(s); ran(); }  // 14
  if (k.StartsWith("int")) { IntDeclaration(s); ran(); }  // 15
  if (k.Holds("external")) { ExternalCall(s); ran(); }  // 16
  if (k.Holds("(") && !k.Holds("=") && !k.Holds("external") && !k.Holds("eval(")) {  // 17: a call
    EmitCallBlock(s, s.LineText, TextBefore(s.LineText, "("));
  }
  if (k.StartsWith("#notset")) { NotSetCheck(s); ran(); }  // 18
  if (k.StartsWith("raise")) RaiseStatement(s);  // 19
  if (k.Holds("=\"")) { StringLiteral(s); ran(); }  // 20
  if (k.Holds("=@")) { AddressAssignment(s, "PTR "); ran(); }  // 21
  if (k.Holds("=&")) { AddressAssignment(s, "PTR2 "); ran(); }  // 22
  if (k.Holds("until") && !k.Holds("endloop")) { UntilLoop(s); ran(); }  // 23
  if (k.Holds("if") && !k.Holds("endif")) {  // 24
    IfBlock(s);
    return;
  }
  DefaultStep(s);  // 25
}

// The lines of the "Variables" list: every id from 20 to the next free one.
std::vector<std::string> VariableList(const CompilerState& s) {
  std::vector<std::string> list;
  for (int32_t id = kFirstVariableId; id <= s.VarCount; ++id) {
    const std::string& name = s.VarNames.Get(id);
    list.push_back(VariableReference(id) + " [" + (name.empty() ? "ARRAY_OR_RESERVED" : name) + "]");
  }
  return list;
}

// The lines of the "Classes" list: every class slot up to the free one.
std::vector<std::string> ClassList(const CompilerState& s) {
  std::vector<std::string> list;
  for (int32_t slot = 0; slot <= s.ClassCount; ++slot) list.push_back(s.ClassNames.Get(slot));
  return list;
}

}  // namespace

// Runs the line loop over a working copy of the lines and gives the rewritten lines back
// however the compile ends.
CompileResult Compile(LineList& preparedLines) {
  CompilerState state(preparedLines);
  CompileResult result;
  try {
    while (state.LineIndex < state.PreparedLines.Count()) CompileLine(state);
  } catch (const CompileStop& stop) {
    state.WriteBack(preparedLines);
    result.stopped = true;
    result.stopMessage = stop.message;
    return result;
  } catch (...) {
    state.WriteBack(preparedLines);
    throw;
  }
  state.WriteBack(preparedLines);
  result.opcodeText = std::move(state.OpcodeText);
  result.variableList = VariableList(state);
  result.classList = ClassList(state);
  return result;
}

}  // namespace tavix::compiler
