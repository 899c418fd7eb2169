// A table of names indexed by slot, with an index that answers the look-ups of the compiler
// without scanning: the highest slot at or below a limit that holds a name, the lowest such
// slot, and whether a name stands anywhere. The empty text is a name too: it stands in
// every slot that holds no name. The storage grows with the highest slot written, so a
// table of many slots costs nothing until they are used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavix::compiler {

class SlotNames {
 public:
  explicit SlotNames(int32_t size) : size_(size) {}

  int32_t Size() const { return size_; }
  // The name in slot; the empty text for a slot outside the table.
  const std::string& Get(int32_t slot) const;
  // Writes name into slot, which must lie inside the table.
  void Set(int32_t slot, std::string name);

  // The highest slot from 0 up to and including limit (clamped to the table) that holds name.
  std::optional<int32_t> Highest(std::string_view name, int32_t limit) const;
  // The lowest slot of the table that holds name.
  std::optional<int32_t> Lowest(std::string_view name) const;
  bool Contains(std::string_view name) const { return Lowest(name).has_value(); }

 private:
  // A name's entry in the open-addressed index: its highest and its lowest slot. The
  // highest slot's text is the key; the slots between are chained through lower_.
  struct Entry {
    int32_t highest;
    int32_t lowest;
    uint32_t hash;  // of the name, so that most probes need not read a name
  };
  static constexpr int32_t kFree = -1;
  static constexpr int32_t kRemoved = -2;

  int32_t Stored() const { return static_cast<int32_t>(names_.size()); }
  void Store(int32_t slot);  // grows the storage to hold slot
  Entry* Find(std::string_view name);
  const Entry* Find(std::string_view name) const { return const_cast<SlotNames*>(this)->Find(name); }
  void Link(int32_t slot);    // enters the name of slot into the index
  void Unlink(int32_t slot);  // takes slot out of the index of its name
  void Grow();

  int32_t size_;
  std::vector<std::string> names_;
  std::vector<int32_t> lower_;      // per slot: the next lower slot of the same name, or kFree
  std::vector<uint64_t> namedBits_; // one bit per stored slot: set when it holds a non-empty name
  std::vector<Entry> entries_;      // a power of two of entries, at most half of them used
  size_t used_ = 0;                 // entries that are not free, removed ones included
};

}  // namespace tavix::compiler
