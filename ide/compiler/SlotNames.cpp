#include "ide/compiler/SlotNames.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "common/Errors.h"

namespace tavix::compiler {
namespace {

constexpr int32_t kWordBits = 64;

const std::string kNoName;

uint32_t HashOf(std::string_view name) { return static_cast<uint32_t>(std::hash<std::string_view>{}(name)); }

}  // namespace

const std::string& SlotNames::Get(int32_t slot) const {
  if (slot < 0 || slot >= Stored()) return kNoName;
  return names_[static_cast<size_t>(slot)];
}

void SlotNames::Store(int32_t slot) {
  if (slot < Stored()) return;
  size_t count = std::max(static_cast<size_t>(slot) + 1, names_.size() * 2);
  count = std::min(count, static_cast<size_t>(size_));
  names_.resize(count);
  lower_.resize(count, kFree);
  namedBits_.resize((count + kWordBits - 1) / kWordBits);
}

// Writes a name and keeps the index in step: the old name loses the slot, the new one gains it.
void SlotNames::Set(int32_t slot, std::string name) {
  if (slot < 0 || slot >= size_) RaiseListIndex(slot);
  Store(slot);
  if (!names_[static_cast<size_t>(slot)].empty()) Unlink(slot);
  names_[static_cast<size_t>(slot)] = std::move(name);
  uint64_t bit = uint64_t{1} << (slot % kWordBits);
  uint64_t& word = namedBits_[static_cast<size_t>(slot / kWordBits)];
  word = names_[static_cast<size_t>(slot)].empty() ? (word & ~bit) : (word | bit);
  if (!names_[static_cast<size_t>(slot)].empty()) Link(slot);
}

SlotNames::Entry* SlotNames::Find(std::string_view name) {
  if (entries_.empty()) return nullptr;
  size_t mask = entries_.size() - 1;
  uint32_t hash = HashOf(name);
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    Entry& entry = entries_[at];
    if (entry.highest == kFree) return nullptr;
    if (entry.hash == hash && entry.highest != kRemoved && names_[static_cast<size_t>(entry.highest)] == name) {
      return &entry;
    }
  }
}

void SlotNames::Grow() {
  std::vector<Entry> old = std::move(entries_);
  entries_.assign(std::max<size_t>(64, old.size() * 2), Entry{kFree, kFree, 0});
  used_ = 0;
  size_t mask = entries_.size() - 1;
  for (const Entry& entry : old) {
    if (entry.highest < 0) continue;
    size_t at = entry.hash & mask;
    while (entries_[at].highest != kFree) at = (at + 1) & mask;
    entries_[at] = entry;
    ++used_;
  }
}

// Slots are nearly always named in ascending order, so a new slot mostly becomes the
// name's highest; otherwise it goes into its place in the chain.
void SlotNames::Link(int32_t slot) {
  const std::string& name = names_[static_cast<size_t>(slot)];
  Entry* entry = Find(name);
  if (entry == nullptr) {
    if ((used_ + 1) * 2 > entries_.size()) Grow();
    size_t mask = entries_.size() - 1;
    uint32_t hash = HashOf(name);
    size_t at = hash & mask;
    while (entries_[at].highest >= 0) at = (at + 1) & mask;
    if (entries_[at].highest == kFree) ++used_;
    entries_[at] = Entry{slot, slot, hash};
    lower_[static_cast<size_t>(slot)] = kFree;
    return;
  }
  if (slot > entry->highest) {
    lower_[static_cast<size_t>(slot)] = entry->highest;
    entry->highest = slot;
    return;
  }
  int32_t above = entry->highest;
  while (lower_[static_cast<size_t>(above)] > slot) above = lower_[static_cast<size_t>(above)];
  lower_[static_cast<size_t>(slot)] = lower_[static_cast<size_t>(above)];
  lower_[static_cast<size_t>(above)] = slot;
  if (lower_[static_cast<size_t>(slot)] == kFree) entry->lowest = slot;
}

void SlotNames::Unlink(int32_t slot) {
  Entry* entry = Find(names_[static_cast<size_t>(slot)]);
  int32_t below = lower_[static_cast<size_t>(slot)];
  if (entry->highest == slot) {
    entry->highest = below;
    if (below == kFree) entry->highest = entry->lowest = kRemoved;
    return;
  }
  int32_t above = entry->highest;
  while (lower_[static_cast<size_t>(above)] != slot) above = lower_[static_cast<size_t>(above)];
  lower_[static_cast<size_t>(above)] = below;
  if (below == kFree) entry->lowest = above;
}

// For a name: the highest of its slots not above limit. For the empty text: the nearest
// slot at or below limit without a name, found a word of the bit set at a time; every slot
// beyond the storage has none.
std::optional<int32_t> SlotNames::Highest(std::string_view name, int32_t limit) const {
  limit = std::min(limit, size_ - 1);
  if (limit < 0) return std::nullopt;
  if (!name.empty()) {
    const Entry* entry = Find(name);
    if (entry == nullptr) return std::nullopt;
    int32_t slot = entry->highest;
    while (slot > limit) slot = lower_[static_cast<size_t>(slot)];
    return slot == kFree ? std::nullopt : std::optional<int32_t>(slot);
  }
  if (limit >= Stored()) return limit;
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
    const Entry* entry = Find(name);
    if (entry == nullptr) return std::nullopt;
    return entry->lowest;
  }
  for (size_t wordIndex = 0; wordIndex < namedBits_.size(); ++wordIndex) {
    uint64_t free = ~namedBits_[wordIndex];
    if (free == 0) continue;
    int32_t slot = static_cast<int32_t>(wordIndex) * kWordBits + std::countr_zero(free);
    return slot < size_ ? std::optional<int32_t>(slot) : std::nullopt;
  }
  return Stored() < size_ ? std::optional<int32_t>(Stored()) : std::nullopt;
}

}  // namespace tavix::compiler
