#include "vm/LinkerCache.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

namespace tavix::vm {
namespace {

// The cache file as glibc's ldconfig writes it: the new format, alone or behind the old one.
constexpr std::string_view kNewMagic = "glibc-ld.so.cache1.1";
constexpr std::string_view kOldMagic = "ld.so-1.7.0";
constexpr size_t kOldHeaderSize = 16;  // magic, padding, entry count
constexpr size_t kOldEntrySize = 12;   // flags, key, value
constexpr size_t kNewHeaderSize = 48;  // magic, version, counts, flags, extension, reserved
constexpr size_t kNewEntrySize = 24;   // flags, key, value, OS version, hardware capabilities

// An entry's flags for a library of the GNU C library's kind (libc6) and this architecture.
static_assert(sizeof(void*) == 4, "the machine is an i386 program");
constexpr int32_t kOwnLibraryFlags = 0x0003;  // libc6; i386 has no architecture bits

template <typename Number>
Number NumberAt(std::string_view bytes, size_t offset) {
  Number value{};
  if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The zero-terminated text at offset, or empty when it runs off the file.
std::string_view TextAt(std::string_view bytes, size_t offset) {
  if (offset >= bytes.size()) return {};
  std::string_view rest = bytes.substr(offset);
  size_t end = rest.find('\0');
  return end == std::string_view::npos ? std::string_view() : rest.substr(0, end);
}

// Where the new format begins: at the start, or behind the old format's entries, aligned.
std::optional<size_t> NewFormatOffset(std::string_view bytes) {
  if (bytes.substr(0, kNewMagic.size()) == kNewMagic) return 0;
  if (bytes.substr(0, kOldMagic.size()) != kOldMagic) return std::nullopt;
  size_t end = kOldHeaderSize + kOldEntrySize * NumberAt<uint32_t>(bytes, kOldMagic.size() + 1);
  for (size_t alignment : {8u, 4u}) {
    size_t offset = (end + alignment - 1) / alignment * alignment;
    if (bytes.substr(offset, kNewMagic.size()) == kNewMagic) return offset;
  }
  return std::nullopt;
}

// "lib" + name + ".so." followed by one or more digits, nothing else.
bool IsRuntimeFileOf(std::string_view file, const std::string& name) {
  std::string head = "lib" + name + ".so.";
  if (file.size() <= head.size() || file.substr(0, head.size()) != head) return false;
  for (char c : file.substr(head.size())) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> CachedRuntimeLibrary(const std::string& name) {
  std::ifstream file("/etc/ld.so.cache", std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::optional<size_t> start = NewFormatOffset(content);
  if (!start) return std::nullopt;
  // Texts are placed by their offset from the start of the new format.
  std::string_view bytes = std::string_view(content).substr(*start);
  uint32_t count = NumberAt<uint32_t>(bytes, kNewMagic.size());
  for (size_t i = 0; i < count; ++i) {
    size_t entry = kNewHeaderSize + i * kNewEntrySize;
    if (entry + kNewEntrySize > bytes.size()) break;
    // Entries for a hardware-specific variant (a glibc-hwcaps folder) are passed over.
    if (NumberAt<int32_t>(bytes, entry) != kOwnLibraryFlags || NumberAt<uint64_t>(bytes, entry + 16) != 0) continue;
    if (!IsRuntimeFileOf(TextAt(bytes, NumberAt<uint32_t>(bytes, entry + 4)), name)) continue;
    std::string_view path = TextAt(bytes, NumberAt<uint32_t>(bytes, entry + 8));
    if (!path.empty()) return std::string(path);
  }
  return std::nullopt;
}

}  // namespace tavix::vm
