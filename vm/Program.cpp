#include "vm/Program.h"

#include "common/Errors.h"

namespace tavix::vm {

bool TakesLabel(Opcode opcode) {
  switch (opcode) {
    case Opcode::JMP:
    case Opcode::JME:
    case Opcode::JMG:
    case Opcode::JMS:
    case Opcode::JMNE:
    case Opcode::GOTO: return true;
    default: return false;
  }
}

Program::Program(std::string text) : text_(std::move(text)) {
  size_t lineCount = 0;
  VisitLines(text_, [&](size_t, size_t) { ++lineCount; });
  spans_.reserve(lineCount);
  VisitLines(text_, [&](size_t start, size_t length) {
    spans_.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(length)});
  });
  Decode();
}

Program::Program(const LineList& lines) : Program(lines.Text()) {}

std::string_view Program::Line(int index) const {
  if (index < 0 || index >= Count()) RaiseListIndex(index);
  const LineSpan& span = spans_[static_cast<size_t>(index)];
  return std::string_view(text_).substr(span.start, span.length);
}

void Program::Decode() {
  code_.reserve(spans_.size() + 1);
  for (int i = 0; i < Count(); ++i) {
    std::string_view line = Line(i);
    code_.push_back(DecodeLine(line, RecognizeOpcode(line), tables_));
  }
  code_.push_back(Instruction{});
  code_.back().opcode = Opcode::End;
  for (int i = Count() - 1; i >= 0; --i) {
    Instruction& instruction = code_[static_cast<size_t>(i)];
    if (instruction.opcode != Opcode::None) continue;
    const bool runGoesOn = i + 1 < Count() && OpcodeAt(i + 1) == Opcode::None;
    instruction.first = runGoesOn ? code_[static_cast<size_t>(i) + 1].first : i;
  }
  ResolveLabels();
}

// Each distinct label is looked up once among all lines. Only the labels that NEW can
// change are watched: the text of a NEW line, and the empty label.
void Program::ResolveLabels() {
  std::unordered_map<std::string_view, int32_t> labelIds;
  std::vector<int32_t> firstLines;
  for (int i = 0; i < Count(); ++i) {
    Instruction& instruction = code_[static_cast<size_t>(i)];
    if (!TakesLabel(instruction.opcode)) continue;
    auto [entry, added] = labelIds.emplace(OperandText(Line(i), instruction.opcode), firstLines.size());
    if (added) firstLines.push_back(-1);
    instruction.target = entry->second;
  }
  if (labelIds.empty()) return;

  std::vector<bool> watched(firstLines.size(), false);
  for (int i = 0; i < Count(); ++i) {
    if (OpcodeAt(i) != Opcode::NEW) continue;
    auto entry = labelIds.find(Line(i));
    if (entry != labelIds.end()) watched[static_cast<size_t>(entry->second)] = true;
  }
  for (int i = 0; i < Count(); ++i) {
    auto entry = labelIds.find(Line(i));
    if (entry == labelIds.end()) continue;
    size_t id = static_cast<size_t>(entry->second);
    if (firstLines[id] < 0) firstLines[id] = i;
    if (watched[id]) watches_[std::string(entry->first)].lines.push_back(i);
  }
  for (int i = 0; i < Count(); ++i) {
    Instruction& instruction = code_[static_cast<size_t>(i)];
    if (!TakesLabel(instruction.opcode)) continue;
    size_t id = static_cast<size_t>(instruction.target);
    instruction.target = firstLines[id];
    std::string_view label = OperandText(Line(i), instruction.opcode);
    if (label.empty()) emptyLabelJumps_.push_back(i);
    if (watched[id]) watches_[std::string(label)].jumps.push_back(i);
  }
}

void Program::EmptyLine(int index) {
  LineSpan& span = spans_[static_cast<size_t>(index)];
  if (span.length == 0) return;
  const std::string oldText(Line(index));
  span.length = 0;
  // An ignored line now, which ends where the run of ignored lines after it ends.
  const Instruction& next = code_[static_cast<size_t>(index) + 1];
  code_[static_cast<size_t>(index)] = Instruction{};
  code_[static_cast<size_t>(index)].first = next.opcode == Opcode::None ? next.first : index;
  auto watch = watches_.find(oldText);
  if (watch != watches_.end()) {
    int32_t first = -1;
    for (int32_t line : watch->second.lines) {
      if (spans_[static_cast<size_t>(line)].length != 0) {
        first = line;
        break;
      }
    }
    for (int32_t jump : watch->second.jumps) code_[static_cast<size_t>(jump)].target = first;
  }
  for (int32_t jump : emptyLabelJumps_) {
    int32_t& target = code_[static_cast<size_t>(jump)].target;
    if (target < 0 || index < target) target = index;
  }
}

}  // namespace tavix::vm
