// The import merge and the statement split, on files in a scratch folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "common/Errors.h"
#include "ide/compiler/BuildPipeline.h"
#include "tests/support/ProcessRunner.h"

namespace tavix::compiler {
namespace {

using Lines = std::vector<std::string>;

// Runs each test in a scratch folder, which holds the files that import lines name.
class ImportMergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(getcwd(oldFolder_, sizeof oldFolder_), nullptr);
    ASSERT_EQ(chdir(folder_.Path().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(oldFolder_), 0); }
  void Write(const std::string& name, const std::string& bytes) { test::WriteFile(folder_.File(name), bytes); }

  test::TempFolder folder_;

 private:
  char oldFolder_[4096] = {};
};

TEST_F(ImportMergeTest, WithoutImportLinesTheEditorIsUntouched) {
  Write("a.lib", "int $a");
  // A blank in front of the marker, or the marker in another case, makes an ordinary line.
  Lines editor = {" #import a.lib", "#IMPORT a.lib", "proc main", ""};
  const Lines before = editor;
  EXPECT_EQ(ImportMerge(editor), " #import a.lib\r\n#IMPORT a.lib\r\nproc main\r\n");
  EXPECT_EQ(editor, before);
}

TEST_F(ImportMergeTest, FilesStandInFrontInTheOrderOfTheirLines) {
  Write("vars.lib", "int $a\r\nint $b");  // no line break after the last line
  Write("main.lib", "proc pause\nend\n");
  Lines editor = {"#import vars.lib", "#import main.lib", "", "proc main", "return 0"};
  const std::string merged = ImportMerge(editor);
  EXPECT_EQ(merged,
            "int $a\r\nint $b\r\n\r\nproc pause\r\nend\r\n\r\n"
            "#import vars.lib\r\n#import main.lib\r\n\r\nproc main\r\nreturn 0");
  EXPECT_EQ(editor, (Lines{"int $a", "int $b", "", "proc pause", "end", "", "#import vars.lib", "#import main.lib", "",
                           "proc main", "return 0"}));
}

TEST_F(ImportMergeTest, NamesAndEntriesFollowTheImportLines) {
  Write("a.lib", "A");
  Write("inner.lib", "#import missing.lib");  // imported texts are not searched for imports
  Write("empty.lib", "");
  Write("my file.lib", "F");
  const std::string folder = folder_.Path();
  const std::pair<Lines, std::string> cases[] = {
      {{"#import"}, "#import"},
      {{"#import   \t"}, "#import   \t"},
      {{"#importa.lib"}, "A\r\n\r\n#importa.lib"},
      {{"#import   a.lib  "}, "A\r\n\r\n#import   a.lib  "},
      {{"#import my file.lib"}, "F\r\n\r\n#import my file.lib"},
      {{"#import " + folder + "/a.lib"}, "A\r\n\r\n#import " + folder + "/a.lib"},
      {{"#import inner.lib"}, "#import missing.lib\r\n\r\n#import inner.lib"},
      {{"#import empty.lib", "x"}, "\r\n#import empty.lib\r\nx"},
      {{"#import a.lib", "#import a.lib"}, "A\r\n\r\nA\r\n\r\n#import a.lib\r\n#import a.lib"},
  };
  for (const auto& [editorLines, merged] : cases) {
    Lines editor = editorLines;
    EXPECT_EQ(ImportMerge(editor), merged) << ::testing::PrintToString(editorLines);
  }
}

TEST_F(ImportMergeTest, MoreThanTwentyImportLinesAreAllHonoured) {
  Lines editor;
  std::string expected;
  for (int i = 0; i < 25; ++i) {
    const std::string number = std::to_string(i);
    Write("f" + number, "line " + number);
    editor.push_back("#import f" + number);
    expected += "line " + number + "\r\n\r\n";
  }
  Lines original = editor;
  EXPECT_EQ(ImportMerge(editor), expected + EditorText(original));
}

TEST_F(ImportMergeTest, AMissingFileIsAFileErrorWithItsFullPath) {
  Write("b.lib", "B");
  // The entries are read from the last import line up: b.lib is in, then a.lib fails.
  Lines editor = {"#import a.lib", "#import b.lib", "#import c.lib"};
  try {
    ImportMerge(editor);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.ClassName(), "EFOpenError");
    EXPECT_EQ(error.Message(), "Cannot open file \"" + folder_.File("c.lib") + "\". No such file or directory");
  }
  Write("c.lib", "C");
  editor = {"#import a.lib", "#import b.lib", "#import c.lib"};
  try {
    ImportMerge(editor);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.Message(), "Cannot open file \"" + folder_.File("a.lib") + "\". No such file or directory");
  }
  EXPECT_EQ(editor, (Lines{"B", "", "C", "", "#import a.lib", "#import b.lib", "#import c.lib"}));
}

TEST(StatementSplit, SemicolonsOutsideQuotesBreakLines) {
  const std::pair<std::string, std::string> cases[] = {
      {"a;b", "a\r\nb"},
      {"$s=\"a;b\";x", "$s=\"a;b\"\r\nx"},
      {"// it\"s\r\na;b\r\n\"c;d", "// it\"s\r\na;b\r\n\"c\r\nd"},  // the switch runs across lines
      {";;", "\r\n\r\n"},
      {"", ""},
  };
  for (const auto& [text, split] : cases) EXPECT_EQ(SplitStatements(text), split) << text;
}

TEST(StatementSplit, PreparedLinesOfTheInitialTextShape) {
  const std::string merged = "x\r\nproc main;  \r\nobject p:process;\r\ny;\r\nreturn 0;";
  EXPECT_EQ(PrepareLines(merged).Lines(),
            (Lines{"x", "proc main", "  ", "object p:process", "", "y", "", "return 0"}));
  // An editor whose last line is empty gives its text with the CR LF that joined the last
  // two lines, and that final break adds no empty line.
  EXPECT_EQ(EditorText({"a", ""}), "a\r\n");
  EXPECT_EQ(PrepareLines(EditorText({"a", ""})).Lines(), (Lines{"a"}));
  EXPECT_EQ(EditorText({}), "");
}

}  // namespace
}  // namespace tavix::compiler
