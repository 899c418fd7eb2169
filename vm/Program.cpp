/*
 * Finds lines by their text while lines are being emptied: the index built at load is not
 * rewritten, so a search checks its candidates against the current lines.
 */
#include "vm/Program.h"

#include <algorithm>

namespace tavix::vm {

Program::Program(LineList lines) : lines_(std::move(lines)) {
  const std::vector<std::string>& all = lines_.Lines();
  opcodes_.reserve(all.size());
  index_.reserve(all.size());
  for (size_t i = 0; i < all.size(); ++i) {
    opcodes_.push_back(RecognizeOpcode(all[i]));
    index_[all[i]].indices.push_back(static_cast<int32_t>(i));
  }
}

void Program::EmptyLine(int index) {
  // A line loaded empty is already indexed under "", so it stays out of emptied_.
  if (lines_.Get(index).empty()) return;
  lines_.Set(index, std::string());
  opcodes_[static_cast<size_t>(index)] = Opcode::None;
  emptied_.insert(index);
}

std::optional<int32_t> Program::FindLine(const std::string& text) {
  std::optional<int32_t> found;
  auto entry = index_.find(text);
  if (entry != index_.end()) {
    Occurrences& occurrences = entry->second;
    while (occurrences.head < occurrences.indices.size() &&
           lines_.Get(occurrences.indices[occurrences.head]) != text) {
      // The skip is permanent, since a line's text changes only to empty and cannot match again.
      ++occurrences.head;
    }
    if (occurrences.head < occurrences.indices.size()) found = occurrences.indices[occurrences.head];
  }
  if (text.empty() && !emptied_.empty()) {
    int32_t firstEmptied = *emptied_.begin();
    found = found ? std::min(*found, firstEmptied) : firstEmptied;
  }
  return found;
}

}  // namespace tavix::vm
