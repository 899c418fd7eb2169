// A fixed-size table of names indexed by slot, with an index that answers the look-ups of
// the compiler without scanning: the highest slot at or below a limit that holds a name,
// the lowest such slot, and whether a name stands anywhere. The empty text is a name too:
// it stands in every slot that holds no name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavix::compiler {

class SlotNames {
 public:
  explicit SlotNames(int32_t size);

  int32_t Size() const { return static_cast<int32_t>(names_.size()); }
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
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  bool Named(int32_t slot) const;
  void MarkNamed(int32_t slot, bool named);

  std::vector<std::string> names_;
  // Non-empty name -> the slots that hold it, ascending.
  std::unordered_map<std::string, std::vector<int32_t>, Hash, std::equal_to<>> slotsByName_;
  // One bit per slot: set when the slot holds a non-empty name.
  std::vector<uint64_t> namedBits_;
};

}  // namespace tavix::compiler
