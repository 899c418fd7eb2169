// Runs every case of tests/cases/compiler through Compile.
//
// Sections: source     the prepared lines, one a line
//           opcodes    the expected opcode text, one line a line (its first line is the empty
//                      one in front of the first piece); "{L1}", "{L2}", ... stand for the
//                      eight digits of block labels: one name, one label; two names, two labels
//           variables  the expected lines of the variable list
//           classes    the expected lines of the class list
//           stop       the expected message of a compile stop, one line a line
// Keys:     error      the class of the expected unchecked error; message: its text
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "ide/compiler/Compiler.h"
#include "tests/support/CaseFile.h"

namespace tavix::test {
namespace {

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\r\n") + lines[i];
  return text;
}

const std::vector<std::string>& SectionLines(const Case& testCase, const std::string& name) {
  return testCase.sections.at(name).lines;
}

bool IsLabelDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// One expected line against one actual line; a label placeholder takes eight upper-case
// hexadecimal digits of a number below 1048575 and must stand for the same digits wherever
// it occurs, and for other digits than every other placeholder.
bool MatchLine(const std::string& expected, const std::string& actual, std::map<std::string, std::string>& labels) {
  size_t e = 0;
  size_t a = 0;
  while (e < expected.size()) {
    if (expected.compare(e, 2, "{L") == 0 && expected.find('}', e) != std::string::npos) {
      size_t close = expected.find('}', e);
      std::string name = expected.substr(e, close - e + 1);
      std::string digits = actual.substr(a, 8);
      if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(), IsLabelDigit)) return false;
      if (std::stoul(digits, nullptr, 16) >= 1048575) return false;
      auto [bound, added] = labels.emplace(name, digits);
      if (!added && bound->second != digits) return false;
      if (added) {
        for (const auto& [other, otherDigits] : labels) {
          if (other != name && otherDigits == digits) return false;
        }
      }
      e = close + 1;
      a += 8;
      continue;
    }
    if (a >= actual.size() || expected[e] != actual[a]) return false;
    ++e;
    ++a;
  }
  return a == actual.size();
}

std::vector<std::string> OpcodeLines(const std::string& opcodeText) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = opcodeText.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(opcodeText.substr(start, end - start));
  }
  if (!opcodeText.empty()) lines.push_back(opcodeText.substr(start));
  return lines;
}

void ExpectOpcodes(const std::vector<std::string>& expected, const std::string& opcodeText) {
  std::vector<std::string> actual = OpcodeLines(opcodeText);
  std::map<std::string, std::string> labels;
  bool same = expected.size() == actual.size();
  for (size_t i = 0; same && i < expected.size(); ++i) same = MatchLine(expected[i], actual[i], labels);
  EXPECT_TRUE(same) << "opcode text:\n" << JoinLines(actual) << "\nexpected:\n" << JoinLines(expected);
}

class CompilerCases : public ::testing::TestWithParam<Case> {};

TEST_P(CompilerCases, Compiles) {
  const Case& testCase = GetParam();
  LineList prepared;
  if (testCase.Has("source")) {
    for (const std::string& line : SectionLines(testCase, "source")) prepared.Add(line);
  }
  if (testCase.keys.count("error")) {
    try {
      compiler::Compile(prepared);
      ADD_FAILURE() << "no unchecked error";
    } catch (const Error& error) {
      EXPECT_EQ(error.ClassName(), testCase.Key("error"));
      EXPECT_EQ(error.Message(), testCase.Key("message"));
    }
    return;
  }
  compiler::CompileResult result = compiler::Compile(prepared);
  if (testCase.Has("stop")) {
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.stopMessage, JoinLines(SectionLines(testCase, "stop")));
    return;
  }
  ASSERT_FALSE(result.stopped) << result.stopMessage;
  if (testCase.Has("opcodes")) ExpectOpcodes(SectionLines(testCase, "opcodes"), result.opcodeText);
  if (testCase.Has("variables")) {
    EXPECT_EQ(result.variableList, SectionLines(testCase, "variables"));
  }
  if (testCase.Has("classes")) {
    EXPECT_EQ(result.classList, SectionLines(testCase, "classes"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CompilerCases, ::testing::ValuesIn(ReadCaseFolder(COMPILER_CASES_DIR)),
                         [](const ::testing::TestParamInfo<Case>& info) { return TestNameOf(info.param); });

}  // namespace
}  // namespace tavix::test
