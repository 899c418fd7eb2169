#include "ide/compiler/KeywordScan.h"

#include <bit>

namespace tavix::compiler {
namespace {

// For every character, the keywords that begin with it.
constexpr std::array<uint32_t, 256> FirstCharacterMasks() {
  std::array<uint32_t, 256> masks{};
  for (size_t k = 0; k < kKeywords.size(); ++k) masks[static_cast<unsigned char>(kKeywords[k][0])] |= 1U << k;
  return masks;
}

constexpr std::array<uint32_t, 256> kFirstCharacterMasks = FirstCharacterMasks();

// The keywords that text holds.
uint32_t HeldKeywords(std::string_view text) {
  uint32_t held = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    uint32_t candidates = kFirstCharacterMasks[static_cast<unsigned char>(text[at])] & ~held;
    while (candidates != 0) {
      int k = std::countr_zero(candidates);
      candidates &= candidates - 1;
      if (text.substr(at).starts_with(kKeywords[static_cast<size_t>(k)])) held |= 1U << k;
    }
  }
  return held;
}

// KeywordPos gives 1 for a text that begins with the keyword, and also for one that begins
// with a blank, the keyword and a blank, where its first blank-surrounded occurrence stands.
bool StartsWithKeyword(std::string_view text, std::string_view word) {
  if (text.starts_with(word)) return true;
  return text.size() > word.size() + 1 && text[0] == ' ' && text.substr(1).starts_with(word) &&
         text[word.size() + 1] == ' ';
}

}  // namespace

// The opening quote and the text of the first literal go, its closing quote stays; a line
// with a single quote is scanned whole.
void KeywordScan::Scan(std::string_view line) {
  std::string_view text = line;
  size_t open = line.find('"');
  if (open != std::string_view::npos) {
    size_t close = line.find('"', open + 1);
    if (close != std::string_view::npos) {
      copy_.assign(line.substr(0, open));
      copy_.append(line.substr(close));
      text = copy_;
    }
  }
  holds_ = HeldKeywords(text);
  starts_ = 0;
  for (uint32_t held = holds_; held != 0; held &= held - 1) {
    int k = std::countr_zero(held);
    if (StartsWithKeyword(text, kKeywords[static_cast<size_t>(k)])) starts_ |= 1U << k;
  }
}

}  // namespace tavix::compiler
