/*
 * Parses case files into Case records and compares a program's output with expected text.
 * ReadCaseFolder sorts the file paths, lets ReadCases append each file's cases to one shared
 * vector, and then finishes the sections. MatchesExpected works apart from that: it splits both
 * texts into lines and matches them in pairs, with backtracking for the wildcard.
 */
#include "tests/support/CaseFile.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "tests/support/ProcessRunner.h"

namespace tavix::test {
namespace {

std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// A last line without a line feed still counts, but a final line feed opens no extra line:
// "a\n\nb" gives "a", "", "b", and both "a" and "a\n" give just "a".
std::vector<std::string> SplitAtLineFeeds(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Glob match of one line where "{*}" stands for any run of characters.
bool MatchLine(const std::string& pattern, size_t p, const std::string& text, size_t t) {
  while (p < pattern.size()) {
    if (pattern.compare(p, 3, "{*}") == 0) {
      // k runs up to and including text.size(), so the wildcard can stand for nothing or for the
      // whole rest. For "a{*}c" against "abc", k = 1 fails on 'b' and k = 2 matches.
      for (size_t k = t; k <= text.size(); ++k) {
        if (MatchLine(pattern, p + 3, text, k)) return true;
      }
      return false;
    }
    if (t >= text.size() || pattern[p] != text[t]) return false;
    ++p;
    ++t;
  }
  return t == text.size();
}

void ReadCases(const std::string& path, std::vector<Case>& cases) {
  std::vector<std::string> lines = SplitAtLineFeeds(ReadFile(path));
  std::string fileName = std::filesystem::path(path).filename().string();
  // Points into cases, which push_back may reallocate, so it is set again after each push and
  // section is cleared with it.
  Case* current = nullptr;
  CaseSection* section = nullptr;
  for (const std::string& line : lines) {
    if (line.starts_with("=== ")) {
      cases.push_back(Case{fileName, line.substr(4), {}, {}});
      current = &cases.back();
      section = nullptr;
    } else if (current && line.starts_with("--- ")) {
      std::vector<std::string> words = SplitWords(line.substr(4));
      if (words.empty()) throw std::runtime_error(path + ": a section without a name");
      // A section name repeated within a case continues the earlier lines, while its options are
      // replaced.
      section = &current->sections[words[0]];
      section->options.assign(words.begin() + 1, words.end());
    } else if (section) {
      section->lines.push_back(line);
    } else if (current && !line.empty() && !line.starts_with('#')) {
      size_t colon = line.find(':');
      if (colon == std::string::npos) throw std::runtime_error(path + ": not a key line: " + line);
      // The first colon splits the line, so "a: b:c" gives key "a" and value "b:c".
      size_t value = line.find_first_not_of(' ', colon + 1);
      current->keys[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
    }
  }
}

}  // namespace

std::string CaseSection::Text() const {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

void CaseSection::Finish() {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Runs after the trimming, so that a closing "{empty}" survives it: "a", "{empty}", "" becomes
  // "a", "".
  for (std::string& line : lines) {
    if (line == "{empty}") line.clear();
  }
}

std::string Case::Key(const std::string& key, const std::string& fallback) const {
  auto found = keys.find(key);
  return found == keys.end() ? fallback : found->second;
}

std::string Case::Section(const std::string& name) const {
  auto found = sections.find(name);
  return found == sections.end() ? "" : found->second.Text();
}

std::vector<Case> ReadCaseFolder(const std::string& folder) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".cases") paths.push_back(entry.path().string());
  }
  // directory_iterator promises no order; sorting keeps the case order stable.
  std::sort(paths.begin(), paths.end());
  std::vector<Case> cases;
  for (const std::string& path : paths) ReadCases(path, cases);
  for (Case& testCase : cases) {
    for (auto& [name, section] : testCase.sections) section.Finish();
  }
  return cases;
}

bool MatchesExpected(const std::string& expected, const std::string& actual) {
  std::vector<std::string> want = SplitAtLineFeeds(expected);
  std::vector<std::string> got = SplitAtLineFeeds(actual);
  if (want.size() != got.size()) return false;
  // Splitting hides a missing final line feed: "a" and "a\n" both give one line.
  if (!expected.empty() && !actual.empty() && (expected.back() == '\n') != (actual.back() == '\n')) return false;
  for (size_t i = 0; i < want.size(); ++i) {
    if (!MatchLine(want[i], 0, got[i], 0)) return false;
  }
  return true;
}

void PrintTo(const Case& testCase, std::ostream* out) { *out << testCase.file << ": " << testCase.name; }

std::string TestNameOf(const Case& testCase) {
  std::string name = std::filesystem::path(testCase.file).stem().string() + "_" + testCase.name;
  for (char& c : name) {
    // isalnum needs a value in the range of unsigned char; a negative char would be undefined
    // behaviour.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

}  // namespace tavix::test
