#include "vm/Opcode.h"

#include <array>

namespace tavix::vm {
namespace {

struct OpcodeInfo {
  Opcode opcode;
  std::string_view test;
  int removed;
};

constexpr std::array kOpcodes = {
#define TAVIX_OPCODE_INFO(name, test, removed, kind) OpcodeInfo{Opcode::name, test, removed},
    TAVIX_OPCODES(TAVIX_OPCODE_INFO)
#undef TAVIX_OPCODE_INFO
};

// The words that begin with each letter A to Z, in table order, ended by None. As no test
// text is the beginning of another, only these can match a line that begins with the letter.
constexpr size_t kMostWordsPerLetter = 6;
using WordsOfLetters = std::array<std::array<Opcode, kMostWordsPerLetter + 1>, 26>;
constexpr WordsOfLetters kWordsOfLetters = [] {
  WordsOfLetters words{};
  std::array<size_t, 26> counts{};
  for (const OpcodeInfo& info : kOpcodes) {
    size_t letter = static_cast<size_t>(info.test[0] - 'A');
    words[letter][counts[letter]++] = info.opcode;
  }
  return words;
}();

}  // namespace

Opcode RecognizeOpcode(std::string_view line) {
  if (line.empty() || line[0] < 'A' || line[0] > 'Z') return Opcode::None;
  for (Opcode opcode : kWordsOfLetters[static_cast<size_t>(line[0] - 'A')]) {
    if (opcode == Opcode::None) break;
    if (line.starts_with(kOpcodes[static_cast<size_t>(opcode) - 1].test)) return opcode;
  }
  return Opcode::None;
}

int RemovedCharacters(Opcode opcode) {
  // The enum lists the words in table order after None.
  if (opcode == Opcode::None || opcode == Opcode::End) return 0;
  return kOpcodes[static_cast<size_t>(opcode) - 1].removed;
}

}  // namespace tavix::vm
