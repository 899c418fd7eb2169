#include "ide/compiler/SlotNames.h"

#include <algorithm>
#include <bit>

#include "common/Errors.h"

namespace tavix::compiler {
namespace {

constexpr int32_t kWordBits = 64;

const std::string kNoName;

}  // namespace

SlotNames::SlotNames(int32_t size)
    : names_(static_cast<size_t>(size)), namedBits_(static_cast<size_t>((size + kWordBits - 1) / kWordBits)) {}

// The name in slot, or the empty text outside the table.
const std::string& SlotNames::Get(int32_t slot) const {
  if (slot < 0 || slot >= Size()) return kNoName;
  return names_[static_cast<size_t>(slot)];
}

// Writes a name and keeps the index in step: the old name loses the slot, the new one gains it.
void SlotNames::Set(int32_t slot, std::string name) {
  if (slot < 0 || slot >= Size()) RaiseListIndex(slot);
  std::string& entry = names_[static_cast<size_t>(slot)];
  if (!entry.empty()) {
    auto found = slotsByName_.find(entry);
    std::vector<int32_t>& slots = found->second;
    slots.erase(std::lower_bound(slots.begin(), slots.end(), slot));
    if (slots.empty()) slotsByName_.erase(found);
  }
  entry = std::move(name);
  MarkNamed(slot, !entry.empty());
  if (!entry.empty()) {
    std::vector<int32_t>& slots = slotsByName_[entry];
    // Slots are mostly written in ascending order, so this is nearly always an append.
    slots.insert(std::lower_bound(slots.begin(), slots.end(), slot), slot);
  }
}

bool SlotNames::Named(int32_t slot) const {
  return (namedBits_[static_cast<size_t>(slot / kWordBits)] >> (slot % kWordBits)) & 1U;
}

void SlotNames::MarkNamed(int32_t slot, bool named) {
  uint64_t bit = uint64_t{1} << (slot % kWordBits);
  uint64_t& word = namedBits_[static_cast<size_t>(slot / kWordBits)];
  word = named ? (word | bit) : (word & ~bit);
}

// For a name: the last of its slots not above limit. For the empty text: the nearest slot
// at or below limit without a name, found a word of the bit set at a time.
std::optional<int32_t> SlotNames::Highest(std::string_view name, int32_t limit) const {
  limit = std::min(limit, Size() - 1);
  if (limit < 0) return std::nullopt;
  if (!name.empty()) {
    auto found = slotsByName_.find(name);
    if (found == slotsByName_.end()) return std::nullopt;
    const std::vector<int32_t>& slots = found->second;
    auto above = std::upper_bound(slots.begin(), slots.end(), limit);
    if (above == slots.begin()) return std::nullopt;
    return *(above - 1);
  }
  int32_t wordIndex = limit / kWordBits;
  // Free bits of the first word at or below limit's bit.
  int32_t shift = kWordBits - 1 - limit % kWordBits;
  uint64_t free = (~namedBits_[static_cast<size_t>(wordIndex)] << shift);
  while (true) {
    if (free != 0) return wordIndex * kWordBits + (kWordBits - 1 - shift) - std::countl_zero(free);
    if (--wordIndex < 0) return std::nullopt;
    shift = 0;
    free = ~namedBits_[static_cast<size_t>(wordIndex)];
  }
}

// For a name: the first of its slots. For the empty text: the first slot without a name.
std::optional<int32_t> SlotNames::Lowest(std::string_view name) const {
  if (!name.empty()) {
    auto found = slotsByName_.find(name);
    if (found == slotsByName_.end()) return std::nullopt;
    return found->second.front();
  }
  for (size_t wordIndex = 0; wordIndex < namedBits_.size(); ++wordIndex) {
    uint64_t free = ~namedBits_[wordIndex];
    if (free == 0) continue;
    int32_t slot = static_cast<int32_t>(wordIndex) * kWordBits + std::countr_zero(free);
    return slot < Size() ? std::optional<int32_t>(slot) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace tavix::compiler
