// The loaded program: the line texts, kept for the trace and the messages, and beside them
// one decoded record per line, with the target of every jump and GOTO resolved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/LineList.h"
#include "vm/Instruction.h"
#include "vm/Operands.h"

namespace tavix::vm {

class Program {
 public:
  // The lines of an opcode text, split as a Line list splits it.
  explicit Program(std::string text);
  explicit Program(const LineList& lines);

  int Count() const { return static_cast<int>(starts_.size()); }
  // EStringListError outside 0 .. Count() - 1.
  std::string_view Line(int index) const;
  Opcode OpcodeAt(int index) const { return code_[static_cast<size_t>(index)].opcode; }

  // The records, one per line, and after them one whose opcode is End.
  Instruction* Code() { return code_.data(); }
  const Instruction& At(int index) const { return code_[static_cast<size_t>(index)]; }
  Instruction& At(int index) { return code_[static_cast<size_t>(index)]; }
  const OperandTables& Tables() const { return tables_; }

  // NEW turns its own line into an empty, ignored line; the jumps whose first equal line
  // that can change (those whose label is the line's old text, or empty) are resolved anew.
  void EmptyLine(int index);

 private:
  // The jumps that use a label equal to the text of a NEW line, and the lines with that text.
  struct LabelWatch {
    std::vector<int32_t> jumps;
    std::vector<int32_t> lines;  // ascending; lines emptied by NEW are passed over
  };

  // The text that line i was loaded with.
  std::string_view TextOf(size_t i) const;
  void Decode();
  void ResolveLabels();

  // The lines lie in the text, each followed by its line break (CR LF, CR or LF) but the
  // last, whose length is kept.
  std::string text_;
  std::vector<uint32_t> starts_;
  uint32_t lastLength_ = 0;
  std::vector<Instruction> code_;
  OperandTables tables_;
  std::unordered_map<std::string, LabelWatch> watches_;
  std::vector<int32_t> emptyLabelJumps_;
};

// Whether the opcode is one of the jumps or GOTO, whose operand is a label.
bool TakesLabel(Opcode opcode);

}  // namespace tavix::vm
