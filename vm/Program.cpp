#include "vm/Program.h"

#include <algorithm>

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
  // Room for a line at each LF, and for the two lines that the loader appends.
  starts_.reserve(static_cast<size_t>(std::count(text_.begin(), text_.end(), '\n')) + 2);
  VisitLines(text_, [&](size_t start, size_t length) {
    starts_.push_back(static_cast<uint32_t>(start));
    lastLength_ = static_cast<uint32_t>(length);
  });
  Decode();
}

Program::Program(const LineList& lines) : Program(lines.Text()) {}

std::string_view Program::Line(int index) const {
  if (index < 0 || index >= Count()) RaiseListIndex(index);
  const size_t i = static_cast<size_t>(index);
  if (code_.size() > i && code_[i].emptied) return std::string_view(text_).substr(0, 0);
  return TextOf(i);
}

std::string_view Program::TextOf(size_t i) const {
  const size_t start = starts_[i];
  if (i + 1 == starts_.size()) return std::string_view(text_).substr(start, lastLength_);
  // The next line starts after this one's break; a CR right before its LF belongs to the
  // break, as no line holds a CR.
  const size_t next = starts_[i + 1];
  const bool crLf = text_[next - 1] == '\n' && next >= start + 2 && text_[next - 2] == '\r';
  return std::string_view(text_).substr(start, next - start - (crLf ? 2 : 1));
}

void Program::Decode() {
  code_.reserve(starts_.size() + 1);
  for (int i = 0; i < Count(); ++i) {
    std::string_view line = TextOf(static_cast<size_t>(i));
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
    instruction.Target() = entry->second;
  }
  if (labelIds.empty()) return;

  // Most lines have a length that no label has; those need no lookup.
  std::vector<bool> labelLengths;
  for (const auto& [label, id] : labelIds) {
    if (label.size() >= labelLengths.size()) labelLengths.resize(label.size() + 1, false);
    labelLengths[label.size()] = true;
  }
  auto findLabel = [&](std::string_view line) {
    return line.size() < labelLengths.size() && labelLengths[line.size()] ? labelIds.find(line) : labelIds.end();
  };

  std::vector<bool> watched(firstLines.size(), false);
  for (int i = 0; i < Count(); ++i) {
    if (OpcodeAt(i) != Opcode::NEW) continue;
    auto entry = findLabel(Line(i));
    if (entry != labelIds.end()) watched[static_cast<size_t>(entry->second)] = true;
  }
  for (int i = 0; i < Count(); ++i) {
    auto entry = findLabel(TextOf(static_cast<size_t>(i)));
    if (entry == labelIds.end()) continue;
    size_t id = static_cast<size_t>(entry->second);
    if (firstLines[id] < 0) firstLines[id] = i;
    if (watched[id]) watches_[std::string(entry->first)].lines.push_back(i);
  }
  for (int i = 0; i < Count(); ++i) {
    Instruction& instruction = code_[static_cast<size_t>(i)];
    if (!TakesLabel(instruction.opcode)) continue;
    size_t id = static_cast<size_t>(instruction.Target());
    instruction.Target() = firstLines[id];
    std::string_view label = OperandText(Line(i), instruction.opcode);
    if (label.empty()) emptyLabelJumps_.push_back(i);
    if (watched[id]) watches_[std::string(label)].jumps.push_back(i);
  }
}

void Program::EmptyLine(int index) {
  const std::string oldText(Line(index));
  if (oldText.empty()) return;
  // An ignored line now, which ends where the run of ignored lines after it ends.
  const Instruction& next = code_[static_cast<size_t>(index) + 1];
  code_[static_cast<size_t>(index)] = Instruction{};
  code_[static_cast<size_t>(index)].emptied = true;
  code_[static_cast<size_t>(index)].first = next.opcode == Opcode::None ? next.first : index;
  auto watch = watches_.find(oldText);
  if (watch != watches_.end()) {
    int32_t first = -1;
    for (int32_t line : watch->second.lines) {
      if (!code_[static_cast<size_t>(line)].emptied) {
        first = line;
        break;
      }
    }
    for (int32_t jump : watch->second.jumps) code_[static_cast<size_t>(jump)].Target() = first;
  }
  for (int32_t jump : emptyLabelJumps_) {
    int32_t& target = code_[static_cast<size_t>(jump)].Target();
    if (target < 0 || index < target) target = index;
  }
}

}  // namespace tavix::vm
