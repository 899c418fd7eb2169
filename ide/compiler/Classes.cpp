#include "ide/compiler/Classes.h"

#include "common/LineList.h"
#include "common/TextPositions.h"
#include "common/Trim.h"
#include "ide/compiler/TextCuts.h"

namespace tavix::compiler {
namespace {

constexpr std::string_view kMemberMarker = "@MKVR ";
constexpr std::string_view kEndWord = "endclass";

// The line up to the last character of its trimmed text.
std::string_view WithoutTrailingBlanks(std::string_view line) {
  size_t end = line.size();
  while (end > 0 && IsTrimmed(line[end - 1])) --end;
  return line.substr(0, end);
}

// A member line: "@MKVR " after any leading blanks and tabs.
bool IsMemberLine(std::string_view line, std::string_view& member) {
  size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos || !line.substr(first).starts_with(kMemberMarker)) return false;
  member = line.substr(first + kMemberMarker.size());
  return true;
}

// A class header or an endclass line takes a class slot, which must lie in the table.
void StopWhenClassesAreFull(const CompilerState& s) {
  if (s.ClassCount >= kClassSlots) s.StopAtLine("Too many classes!");
}

// Rules 11 and 12: name and class split at the first ":", the instance in place of the
// statement on its line, the loop going on with the instance's first line.
void PasteInstance(CompilerState& s, int keywordLength, bool namesObject) {
  const std::string statement = s.LineText;
  s.JumpText = statement;
  Delete(s.LineText, 1, keywordLength);
  s.LineText = Trim(s.LineText);
  std::string name = TextBefore(s.LineText, ":");
  Delete(s.LineText, 1, Length(name) + 1);
  std::string className = Trim(s.LineText);
  if (namesObject) {
    s.ReserveIds(1);
    s.VarNames.Set(s.VarCount, name);
  }
  std::optional<int32_t> slot = s.ClassNames.Lowest(className);
  if (!slot) s.Stop("Class not exists: " + className);
  std::string instance = Instantiate(s, s.ClassBody(*slot), name);
  const std::string& line = s.PreparedLines.Get(s.LineIndex);
  if (int at = Pos(statement, line)) {
    std::string pasted = Copy(line, 1, at - 1) + instance + CopyFrom(line, at + Length(statement));
    s.ReplaceLine(s.LineIndex, std::move(pasted));
  }
  ++s.LineIndex;
}

// Without line breaks in the lines the capture works on lines: the first "endclass" lies
// inside one line behind the header, and the header line up to its trimmed text and that
// line from "endclass" on become one line, which is what setting the list from the cut
// text would give.
void CaptureFromLines(CompilerState& s) {
  LineBuffer& lines = s.PreparedLines;
  int32_t found = 0;
  int32_t k = lines.FindForward(BlockCount::EndClass, s.LineIndex + 1, 1, false, found);
  if (k < 0) return;
  const std::string& header = lines.Get(s.LineIndex);
  const std::string& line = lines.Get(k);
  size_t end = line.find(kEndWord);
  std::string_view kept = WithoutTrailingBlanks(header);
  std::string body = header.substr(kept.size());
  body += "\r\n";
  for (int b = s.LineIndex + 1; b < k; ++b) {
    body += lines.Get(b);
    body += "\r\n";
  }
  body += line.substr(0, end);
  std::string joined = std::string(kept) + line.substr(end);
  s.SetClassBody(s.ClassCount, std::move(body));
  s.JoinLines(s.LineIndex, k, std::move(joined));
}

// With a line break or NUL in some line the capture cuts the program text and sets the list
// anew from it, which splits or cuts those lines too.
void CaptureFromText(CompilerState& s) {
  const LineBuffer& lines = s.PreparedLines;
  const std::string& header = lines.Get(s.LineIndex);
  std::string_view kept = WithoutTrailingBlanks(header);
  std::string front;
  for (int k = 0; k < s.LineIndex; ++k) front += lines.Get(k) + "\r\n";
  front += kept;
  std::string rest = header.substr(kept.size()) + "\r\n";
  for (int k = s.LineIndex + 1; k < lines.Count(); ++k) rest += lines.Get(k) + "\r\n";

  if (int end = Pos(kEndWord, rest)) {
    s.SetClassBody(s.ClassCount, Copy(rest, 1, end - 1));
    s.SetProgramText(front + CopyFrom(rest, end));
  }
}

}  // namespace

// The body runs from behind the header line's trimmed text to right before the first
// "endclass" after it; that "endclass" and the rest of its line join the header line, which
// the loop has already passed. Without an "endclass" the body is empty and nothing moves.
void CaptureClass(CompilerState& s) {
  Delete(s.LineText, 1, 5);
  StopWhenClassesAreFull(s);
  s.ClassNames.Set(s.ClassCount, Trim(s.LineText));
  if (s.LinesMayBreak()) {
    CaptureFromText(s);
  } else {
    CaptureFromLines(s);
  }
  ++s.ClassCount;
}

void EndClass(CompilerState& s) {
  StopWhenClassesAreFull(s);
  ++s.ClassCount;
}

void ObjectStatement(CompilerState& s) { PasteInstance(s, 6, true); }

void InheritStatement(CompilerState& s) { PasteInstance(s, 7, false); }

// The instance's lines are counted against the paste limit in the same walk that finds
// its member lines.
std::string Instantiate(CompilerState& s, std::string_view body, const std::string& objectName) {
  s.ReserveIds(1);
  ++s.VarCount;  // the object's own id, named by an object statement, nameless after inherit
  std::string text = ReplaceAll(body, "_self", objectName);
  size_t lines = 0;
  ForEachLine(text, [&](std::string_view line) {
    ++lines;
    std::string_view member;
    if (IsMemberLine(line, member)) s.DeclareVariable(std::string(member));
  });
  s.CountPasted(lines, text.size());
  return text;
}

}  // namespace tavix::compiler
