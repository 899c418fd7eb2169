// The keyword tests of the statement rules, answered for every keyword at once from one
// scan of a line: which keywords the line holds (KeywordPos above 0) and which it starts
// with (KeywordPos equal to 1), with the first string literal left out as KeywordPos does.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavix::compiler {

inline constexpr std::array<std::string_view, 27> kKeywords = {
    "_vm_", "//",    "::",      "@MAKE@",  "proc",  "class", "endclass", "end",   "clearstack",
    "object", "inherit", "array", "return", "int", "external", "(",    "=",        "eval(", "#notset",
    "raise", "=\"",    "=@",      "=&",      "until", "endloop", "if",   "endif"};

// A keyword of the table, named by its text; any other text does not compile.
struct Keyword {
  consteval Keyword(const char* text) : index(IndexOf(text)) {}  // NOLINT: a literal reads as its keyword
  int index;

 private:
  static consteval int IndexOf(std::string_view text) {
    for (size_t k = 0; k < kKeywords.size(); ++k) {
      if (kKeywords[k] == text) return static_cast<int>(k);
    }
    throw "not a keyword of the table";
  }
};

// The answers for one text; Scan makes them anew.
class KeywordScan {
 public:
  void Scan(std::string_view line);
  bool Holds(Keyword word) const { return (holds_ >> word.index) & 1U; }
  bool StartsWith(Keyword word) const { return (starts_ >> word.index) & 1U; }

 private:
  uint32_t holds_ = 0;
  uint32_t starts_ = 0;
  std::string copy_;  // the line without its first literal, when it has one
};

}  // namespace tavix::compiler
