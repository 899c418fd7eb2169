#include "ide/compiler/CompilerState.h"

#include <algorithm>

namespace tavix::compiler {
namespace {

bool MayBreak(std::string_view line) { return HoldsLineBreakOrNul(line); }

}  // namespace

CompilerState::CompilerState(LineList& preparedLines) {
  const std::vector<std::string>& lines = preparedLines.Lines();
  linesMayBreak_ = std::any_of(lines.begin(), lines.end(), MayBreak);
  PreparedLines = LineBuffer(preparedLines.TakeLines());
}

void CompilerState::WriteBack(LineList& preparedLines) { preparedLines.SetLines(PreparedLines.TakeLines()); }

const std::string& CompilerState::ClassBody(int32_t slot) const {
  static const std::string kNoBody;
  return slot >= 0 && static_cast<size_t>(slot) < ClassBodies.size() ? ClassBodies[static_cast<size_t>(slot)] : kNoBody;
}

void CompilerState::SetClassBody(int32_t slot, std::string body) {
  if (static_cast<size_t>(slot) >= ClassBodies.size()) ClassBodies.resize(static_cast<size_t>(slot) + 1);
  ClassBodies[static_cast<size_t>(slot)] = std::move(body);
}

void CompilerState::Stop(std::string message) const { throw CompileStop{std::move(message)}; }

void CompilerState::StopAtLine(std::string_view text) const {
  Stop(std::to_string(LineIndex) + ": " + std::string(text));
}

void CompilerState::ReserveIds(int64_t count) const {
  // Summed in 64 bits, so a huge array size cannot wrap past the check.
  if (int64_t{VarCount} + count > kVariableSlots) StopAtLine("Too many variables!");
}

void CompilerState::DeclareVariable(std::string name) {
  ReserveIds(1);
  VarNames.Set(VarCount, std::move(name));
  ++VarCount;
}

void CompilerState::SetProgramText(std::string_view text) {
  PreparedLines.SetText(text);
  linesMayBreak_ = false;
}

void CompilerState::SetLine(int32_t index, std::string text) {
  linesMayBreak_ = linesMayBreak_ || MayBreak(text);
  PreparedLines.Set(index, std::move(text));
}

// Setting the list from its whole text splits only the new text when no other line holds
// a line break or NUL, so the new text's lines take the place of the one line directly.
void CompilerState::ReplaceLine(int32_t index, std::string text) {
  if (!linesMayBreak_ && text.find('\0') == std::string::npos) {
    PreparedLines.Replace(index, SplitLines(text + "\r\n"));
    return;
  }
  PreparedLines.Set(index, std::move(text));
  SetProgramText(PreparedLines.Text());
}

void CompilerState::JoinLines(int32_t first, int32_t last, std::string text) {
  linesMayBreak_ = linesMayBreak_ || MayBreak(text);
  PreparedLines.Join(first, last, std::move(text));
}

void CompilerState::CountPasted(size_t lines, size_t characters) {
  pastedCost_ += characters + lines * kPastedLineCost;
  if (pastedCost_ > kPastedLimit) StopAtLine("Program too large!");
}

}  // namespace tavix::compiler
