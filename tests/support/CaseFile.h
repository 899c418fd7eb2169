// Case files: tables of test cases that carry their own expected results.
//
//   # a comment (outside sections)
//   === name of the case
//   key: value                 (before the first section; the keys are the test's own)
//   --- section [options]      (the section's lines follow, up to the next "---" or "===")
//
// A section's text is its lines, each followed by a line feed. Empty lines at the end of a
// section separate it from the next case and are dropped; a line "{empty}" stands for an
// empty line that belongs to the section.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tavix::test {

struct CaseSection {
  std::vector<std::string> options;
  std::vector<std::string> lines;
  std::string Text() const;  // every line followed by "\n"
  void Finish();             // drops the separating empty lines, reads "{empty}"
};

struct Case;
void PrintTo(const Case& testCase, std::ostream* out);

struct Case {
  std::string file;  // the case file's name, for messages
  std::string name;
  std::map<std::string, std::string> keys;
  std::map<std::string, CaseSection> sections;

  bool Has(const std::string& section) const { return sections.count(section) != 0; }
  std::string Key(const std::string& key, const std::string& fallback = "") const;
  std::string Section(const std::string& section) const;  // the text, or empty when absent
};

// Every case of every *.cases file in a folder, in file and then case order.
std::vector<Case> ReadCaseFolder(const std::string& folder);

// Expected output: lines must match one to one; "{*}" within a line matches any characters.
bool MatchesExpected(const std::string& expected, const std::string& actual);

// A readable name for a parameterised test: letters, digits and "_" only.
std::string TestNameOf(const Case& testCase);

}  // namespace tavix::test
