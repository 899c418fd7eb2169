// The indexed name table gives the answers of a plain scan of its slots.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ide/compiler/SlotNames.h"

namespace tavix::compiler {
namespace {

std::optional<int32_t> ScanHighest(const std::vector<std::string>& names, const std::string& name, int32_t limit) {
  std::optional<int32_t> found;
  // The limit itself is searched. A negative limit finds nothing, and one beyond the table ends at
  // the last slot. Going upwards and overwriting found leaves the highest match.
  for (int32_t slot = 0; slot <= limit && slot < static_cast<int32_t>(names.size()); ++slot) {
    if (names[static_cast<size_t>(slot)] == name) found = slot;
  }
  return found;
}

std::optional<int32_t> ScanLowest(const std::vector<std::string>& names, const std::string& name) {
  for (size_t slot = 0; slot < names.size(); ++slot) {
    if (names[slot] == name) return static_cast<int32_t>(slot);
  }
  return std::nullopt;
}

// Table and plain vector get the same writes, and after each step all names of the pool are looked
// up in both, so a wrong index entry shows at the step that caused it.
TEST(SlotNames, AnswersAsAScanOfTheSlots) {
  constexpr int32_t kSize = 200;  // not a multiple of the index's word size
  const std::vector<std::string> pool = {"", "a", "b", "c", "a.x"};
  std::mt19937 random(12345);
  SlotNames table(kSize);
  std::vector<std::string> plain(kSize);
  for (int step = 0; step < 20000; ++step) {
    int32_t slot = static_cast<int32_t>(random() % kSize);
    const std::string& name = pool[random() % pool.size()];
    // Fill mostly, so that runs of named slots cross the index's words.
    if (!name.empty() || random() % 8 == 0) {
      table.Set(slot, name);
      plain[static_cast<size_t>(slot)] = name;
    }
    // Limits run from -10 to 209, so both ends of the 200 slots are overstepped.
    int32_t limit = static_cast<int32_t>(random() % (kSize + 20)) - 10;
    for (const std::string& probe : pool) {
      ASSERT_EQ(table.Highest(probe, limit), ScanHighest(plain, probe, limit)) << probe << " " << limit;
      ASSERT_EQ(table.Lowest(probe), ScanLowest(plain, probe)) << probe;
    }
    ASSERT_EQ(table.Get(slot), plain[static_cast<size_t>(slot)]);
  }
  // Reading outside the table gives the empty name, not an error.
  EXPECT_EQ(table.Get(-1), "");
  EXPECT_EQ(table.Get(kSize), "");
}

TEST(SlotNames, AFullTableHasNoEmptySlot) {
  SlotNames table(128);
  for (int32_t slot = 0; slot < 128; ++slot) table.Set(slot, "n");
  // The empty name is looked up like any other, so with every slot named it is not found.
  EXPECT_EQ(table.Highest("", 127), std::nullopt);
  EXPECT_FALSE(table.Contains(""));
  // Clearing one slot in the middle makes it both the highest and the lowest empty one.
  table.Set(64, "");
  EXPECT_EQ(table.Highest("", 127), 64);
  EXPECT_EQ(table.Lowest(""), 64);
  EXPECT_EQ(table.Highest("n", 1000), 127);
}

}  // namespace
}  // namespace tavix::compiler
