// The state of one compile: the name table, the class tables, the opcode text built so far
// and the position in the prepared line list, with the few operations that every
// statement rule uses on them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/LineList.h"
#include "ide/compiler/KeywordScan.h"
#include "ide/compiler/LineBuffer.h"
#include "ide/compiler/NameHelpers.h"
#include "ide/compiler/NameTable.h"
#include "ide/compiler/SlotNames.h"

namespace tavix::compiler {

constexpr int32_t kClassSlots = 65536;
constexpr uint32_t kLabelBound = 1048575;     // block labels are numbers below this one
// What instances may add to a program: their characters, and for every line what keeping
// it costs beyond them.
constexpr size_t kPastedLimit = size_t{64} << 20;
constexpr size_t kPastedLineCost = 64;

// Pieces of an emitted line that are written in place: the VarRef of a text, the variable
// reference of an id, the PUSH lines of a call and the operand of an EVAL line.
struct RefOf {
  std::string_view text;
};
struct IdRef {
  int32_t id;
};
struct PushesOf {
  std::string_view call;
};
struct ExprOf {
  std::string_view expression;
};

// A compile stop: the compiler tested for an error and ends the compile with this message.
struct CompileStop {
  std::string message;
};

struct CompilerState : NameTable {
  // Takes the build's lines over; WriteBack gives the rewritten lines back.
  explicit CompilerState(LineList& preparedLines);
  void WriteBack(LineList& preparedLines);

  LineBuffer PreparedLines{{}};  // the build's lines, which the rules rewrite as they go
  SlotNames ClassNames{kClassSlots};
  std::vector<std::string> ClassBodies;  // the body captured in each class slot, as far as one was
  int32_t ClassCount = 0;   // the next class slot
  std::string OpcodeText;   // CR LF in front of every emitted piece
  int32_t LineIndex = 0;    // the current line of PreparedLines
  bool RawMode = false;     // between two "_vm_" lines
  std::string JumpText;     // scratch text of the object, inherit, until and if rules
  std::string LineText;     // the current line, as the rules before have left it
  std::vector<bool> LabelDrawn;  // the block labels of this compile, made at the first draw
  uint32_t LabelCount = 0;

  // The body of a class slot (empty where none was captured), and its capture.
  const std::string& ClassBody(int32_t slot) const;
  void SetClassBody(int32_t slot, std::string body);

  // Appends CR LF and the pieces to OpcodeText.
  template <typename... Pieces>
  void Emit(const Pieces&... pieces) {
    OpcodeText += "\r\n";
    (Put(pieces), ...);
  }

  // The keyword tests of the rules on LineText, answered from one scan of each of its
  // versions: Keywords() scans again when the rules have changed it since the last scan.
  const KeywordScan& Keywords() const {
    if (LineText != scannedText_) {
      scan_.Scan(LineText);
      scannedText_ = LineText;
    }
    return scan_;
  }
  bool StartsWith(Keyword word) const { return Keywords().StartsWith(word); }
  bool Holds(Keyword word) const { return Keywords().Holds(word); }
  std::string Ref(std::string_view text) const { return VarRef(*this, text); }

  // Ends the compile with a message; StopAtLine puts LineIndex and ": " in front of it.
  [[noreturn]] void Stop(std::string message) const;
  [[noreturn]] void StopAtLine(std::string_view text) const;

  // Stops the compile when count ids from VarCount on would go beyond the table.
  void ReserveIds(int64_t count) const;
  // VarNames[VarCount] := name, VarCount += 1.
  void DeclareVariable(std::string name);

  // Sets the prepared line list from a program text.
  void SetProgramText(std::string_view text);
  // Line index := text, as one line.
  void SetLine(int32_t index, std::string text);
  // Puts text in place of line index and sets the list anew from its text, so that the
  // text's line breaks make lines of their own.
  void ReplaceLine(int32_t index, std::string text);
  // Puts text in place of lines first .. last, as one line.
  void JoinLines(int32_t first, int32_t last, std::string text);
  // Whether some line holds CR, LF or NUL, so that setting the list from its text changes more
  // than the lines that were replaced.
  bool LinesMayBreak() const { return linesMayBreak_; }
  // Counts what the lines that instances paste into the program cost; stops the compile
  // when they pass kPastedLimit, as a class that pastes objects of itself would make them
  // do, before the lines outgrow memory.
  void CountPasted(size_t lines, size_t characters);

 private:
  void Put(std::string_view text) { OpcodeText += text; }
  void Put(RefOf piece) { AppendVarRef(OpcodeText, *this, piece.text); }
  void Put(IdRef piece) { AppendVariableReference(OpcodeText, piece.id); }
  void Put(PushesOf piece) { AppendArgPushes(OpcodeText, *this, piece.call); }
  void Put(ExprOf piece) { AppendTranslatedExpr(OpcodeText, *this, piece.expression); }

  mutable std::string scannedText_;  // the text that scan_ answers for
  mutable KeywordScan scan_;

  bool linesMayBreak_ = false;  // some line holds CR, LF or NUL, which a reset would split or cut at
  size_t pastedCost_ = 0;
};

}  // namespace tavix::compiler
