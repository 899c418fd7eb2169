// Classes, objects, conditions and loops where a case table cannot show it: the rewritten
// prepared lines, fresh labels and classes for every compile, and the bounds that keep a
// program from growing without end.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ide/compiler/Compiler.h"
#include "tests/compiler/CompileLines.h"

namespace tavix::compiler {
namespace {

// The block labels of an opcode text, in order.
std::vector<std::string> Labels(const std::string& opcodeText) {
  std::vector<std::string> labels;
  // Only a line that begins with "::" counts, so a jump that names a label as its operand is not
  // taken for one.
  LineList lines(opcodeText);
  for (const std::string& line : lines.Lines()) {
    if (line.starts_with("::")) labels.push_back(line);
  }
  return labels;
}

TEST(ClassRules, TheInstanceTakesThePlaceOfTheStatementOnItsLineOnly) {
  LineList prepared;
  // The class body runs up to the endclass line, and the blanks, the tab and the word "tail" are
  // there to show what survives around the replaced statements.
  for (const char* line : {"class c", "@MKVR _self.v", "endclass  tail", "\tobject p:c  ", "// object p:c"}) {
    prepared.Add(line);
  }
  ASSERT_FALSE(Compile(prepared).stopped);
  // The class statement and its body shrink to nothing, which pulls "class c" and "endclass  tail"
  // into one line. The object line becomes three: the tab before the statement, the class body
  // with _self turned into p, and the two blanks behind it. The commented-out object stays as it
  // was.
  EXPECT_EQ(prepared.Lines(),
            (std::vector<std::string>{"class cendclass  tail", "\t", "@MKVR p.v", "  ", "// object p:c"}));
}

TEST(ClassRules, ASecondCompileDoesNotKnowTheClassesOfTheFirst) {
  ASSERT_FALSE(CompileLines({"class c", "endclass", "object p:c"}).stopped);
  CompileResult second = CompileLines({"object p:c"});
  EXPECT_TRUE(second.stopped);
  EXPECT_EQ(second.stopMessage, "Class not exists: c");
}

TEST(ClassRules, ClassSlotsEndAt65535) {
  // Each endclass uses up a class slot even with no class open, so the table can be filled without
  // any class names.
  std::vector<std::string> lines(65536, "endclass");
  CompileResult full = CompileLines(lines);
  ASSERT_FALSE(full.stopped) << full.stopMessage;
  EXPECT_EQ(full.classList.size(), 65537u);
  lines.push_back("class c");
  // The number in front of the message is the zero-based index of the line that stopped the
  // compile: 65536 lines fit, and the next one has index 65536.
  EXPECT_EQ(CompileLines(lines).stopMessage, "65536: Too many classes!");
  lines.back() = "endclass";
  EXPECT_EQ(CompileLines(lines).stopMessage, "65536: Too many classes!");
}

TEST(ClassRules, AClassThatMakesObjectsOfItselfStopsWhenTheIdsRunOut) {
  // The body of a holds another "object q:a", so each instance brings in the next and only the
  // supply of ids ends the expansion. The test checks just the end of the message, leaving the
  // line index open.
  CompileResult result = CompileLines({"class a", "@MKVR _self.v", "object q:a", "endclass", "object p:a"});
  EXPECT_TRUE(result.stopped);
  EXPECT_TRUE(result.stopMessage.ends_with(": Too many variables!")) << result.stopMessage;
}

TEST(ClassRules, AClassWhoseObjectsNestUnderGrowingNamesStopsBeforeTheProgramOutgrowsMemory) {
  // Here the names grow as well: p holds p.c, which holds p.c.c, and so on. The text therefore
  // swells faster than the ids are used up, and the size bound strikes first.
  CompileResult result = CompileLines({"class a", "@MKVR _self.v", "object _self.c:a", "endclass", "object p:a"});
  EXPECT_TRUE(result.stopped);
  EXPECT_TRUE(result.stopMessage.ends_with(": Program too large!")) << result.stopMessage;
}

TEST(ClassRules, AClassThatPastesMostlyEmptyLinesStopsOnWhatTheLinesCostNotOnlyTheirCharacters) {
  // Each instance adds 140 empty lines and one object line: few characters, many lines.
  std::vector<std::string> lines = {"class k"};
  lines.insert(lines.end(), 140, "");
  lines.insert(lines.end(), {"object o:k", "endclass", "object p:k"});
  CompileResult result = CompileLines(lines);
  EXPECT_TRUE(result.stopped);
  EXPECT_TRUE(result.stopMessage.ends_with(": Program too large!")) << result.stopMessage;
}

TEST(ConditionRules, TheEndLinesAreRewrittenInThePreparedLines) {
  LineList prepared;
  for (const char* line : {"until $i > 3", "if $i == 1", "  endif", "endloop"}) prepared.Add(line);
  CompileResult result = Compile(prepared);
  ASSERT_FALSE(result.stopped) << result.stopMessage;
  std::vector<std::string> labels = Labels(result.opcodeText);
  ASSERT_EQ(labels.size(), 2u);
  // The label replaces the whole endif line, its indentation included.
  EXPECT_EQ(prepared.Get(2), labels[1]);
  // The loop repeats while "$i > 3" does not hold, that is for smaller and for equal, so two
  // conditional jumps lead back to the one label of the until line.
  EXPECT_EQ(prepared.Get(3), "@MAKE@CMP $i 3|JMS " + labels[0] + "|JME " + labels[0]);
}

TEST(ConditionRules, AnIfWithATabBehindItsKeywordIsNoOpenerForTheEnclosingIf) {
  CompileResult result = CompileLines({"if $a == 1", "if\t$b == 2", "endif", "endif"});
  ASSERT_FALSE(result.stopped) << result.stopMessage;
  std::vector<std::string> lines = LineList(result.opcodeText).Lines();
  // One empty line in front, a compare and a jump for each of the two ifs, and a single label
  // line; the second endif adds nothing.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], "JMNE " + lines[5]);  // the outer label at the inner block's endif
  EXPECT_EQ(lines[3], "CMP $b 2");
  EXPECT_NE(lines[4], "JMNE " + lines[5]);  // the inner block claims no end line
}

TEST(ConditionRules, LabelsAreDistinctInACompileAndNewInTheNext) {
  std::vector<std::string> program;
  for (int k = 0; k < 2000; ++k) {
    program.push_back("if $a == 1");
    program.push_back("endif");
  }
  std::vector<std::string> first = Labels(CompileLines(program).opcodeText);
  std::vector<std::string> second = Labels(CompileLines(program).opcodeText);
  ASSERT_EQ(first.size(), 2000u);  // one label line a block, at its endif
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 2000u);
  for (const std::string& label : first) {
    // Two colons and eight hexadecimal digits. Label numbers stay below 1048575, which is FFFFF,
    // so the first three digits are zeros.
    EXPECT_EQ(label.size(), 10u);
    EXPECT_TRUE(label.starts_with("::000")) << label;
  }
  EXPECT_NE(first, second);
}

TEST(ConditionRules, ACompileStopsWhenEveryLabelIsTaken) {
  std::vector<std::string> program;
  for (uint32_t k = 0; k <= 1048575; ++k) {
    program.push_back("if a == 1");
    program.push_back("endif");
  }
  // Labels 0 to 1048574 serve the first 1048575 blocks; the next block finds none left.
  EXPECT_EQ(CompileLines(program).stopMessage, "2097150: Too many blocks!");
}

}  // namespace
}  // namespace tavix::compiler
