// Runs every case of tests/cases/vm against the built machine.
//
// Keys:     args: the arguments ("{file}" is the program file, "{empty}" an empty argument; "none" for
//                 none; default "{file}")
//           mode: standalone  (the program is appended to a copy of the machine, run without arguments)
//           output: a file that takes the standard output (such as /dev/full) in place of stdout
//           exit: the expected exit code (default 0)
// Sections: program [crlf|lf|cr] [noeol] [escapes], stdin [escapes], stdout, stderr,
//           unread [escapes] (what the machine leaves of stdin; checked only when present).
// "escapes" reads \s as a blank, \t, \r, \n, \0 and \\ as their characters.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/CaseFile.h"
#include "tests/support/ProcessRunner.h"

namespace tavix::test {
namespace {

bool HasOption(const Case& testCase, const std::string& section, const std::string& option) {
  auto found = testCase.sections.find(section);
  if (found == testCase.sections.end()) return false;
  const std::vector<std::string>& options = found->second.options;
  return std::find(options.begin(), options.end(), option) != options.end();
}

std::string Unescape(const std::string& line) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\' || i + 1 == line.size()) {
      out += line[i];
      continue;
    }
    char c = line[++i];
    switch (c) {
      case 's': out += ' '; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      case '0': out += '\0'; break;
      default: out += c; break;
    }
  }
  return out;
}

// The bytes of a section, joined with the line end its options choose.
std::string SectionBytes(const Case& testCase, const std::string& name, const std::string& defaultEol) {
  auto found = testCase.sections.find(name);
  if (found == testCase.sections.end()) return "";
  std::string eol = defaultEol;
  if (HasOption(testCase, name, "lf")) eol = "\n";
  if (HasOption(testCase, name, "cr")) eol = "\r";
  if (HasOption(testCase, name, "crlf")) eol = "\r\n";
  bool escapes = HasOption(testCase, name, "escapes");
  const std::vector<std::string>& lines = found->second.lines;
  std::string bytes;
  for (size_t i = 0; i < lines.size(); ++i) {
    bytes += escapes ? Unescape(lines[i]) : lines[i];
    if (i + 1 < lines.size() || !HasOption(testCase, name, "noeol")) bytes += eol;
  }
  return bytes;
}

std::vector<std::string> Arguments(const Case& testCase) {
  std::string args = testCase.Key("args", "{file}");
  std::vector<std::string> words;
  if (args == "none") return words;
  std::istringstream stream(args);
  for (std::string word; stream >> word;) {
    if (word == "{file}") word = "prog.txt";
    if (word == "{empty}") word.clear();
    words.push_back(word);
  }
  return words;
}

class VmCases : public ::testing::TestWithParam<Case> {};

TEST_P(VmCases, Runs) {
  const Case& testCase = GetParam();
  TempFolder folder;
  std::string program = SectionBytes(testCase, "program", "\r\n");
  std::string machine = TAVIXVM_PATH;
  std::vector<std::string> argv = {"tavixvm"};
  if (testCase.Key("mode") == "standalone") {
    std::string image = ReadFile(TAVIXVM_PATH);
    ASSERT_LE(image.size(), static_cast<size_t>(EMBEDDED_PROGRAM_OFFSET));
    image.resize(EMBEDDED_PROGRAM_OFFSET, '\0');
    machine = folder.File("tovm");
    WriteFile(machine, image + program);
    std::filesystem::permissions(machine, std::filesystem::perms::owner_all);
    argv = {"tovm"};
  } else {
    WriteFile(folder.File("prog.txt"), program);
  }
  for (const std::string& arg : Arguments(testCase)) argv.push_back(arg);

  ProcessResult result =
      RunProcess(machine, argv, folder.Path(), SectionBytes(testCase, "stdin", "\n"), testCase.Key("output"));

  std::string expectedOut = testCase.Section("stdout");
  std::string expectedErr = testCase.Section("stderr");
  EXPECT_TRUE(MatchesExpected(expectedOut, result.out)) << "stdout:\n" << result.out << "\nexpected:\n" << expectedOut;
  EXPECT_TRUE(MatchesExpected(expectedErr, result.err)) << "stderr:\n" << result.err << "\nexpected:\n" << expectedErr;
  if (testCase.Has("unread")) {
    EXPECT_EQ(result.unreadInput, SectionBytes(testCase, "unread", "\n"));
  }
  EXPECT_EQ(result.signal, 0) << "ended by a signal";
  EXPECT_EQ(result.exitCode, std::stoi(testCase.Key("exit", "0")));
}

INSTANTIATE_TEST_SUITE_P(Cases, VmCases, ::testing::ValuesIn(ReadCaseFolder(VM_CASES_DIR)),
                         [](const ::testing::TestParamInfo<Case>& info) { return TestNameOf(info.param); });

}  // namespace
}  // namespace tavix::test
