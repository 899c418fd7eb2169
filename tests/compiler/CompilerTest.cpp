// The compiler where a case table cannot show it: the bounds of the tables, fresh state for
// every compile, and the opcode file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Errors.h"
#include "ide/compiler/Compiler.h"
#include "tests/compiler/CompileLines.h"
#include "tests/support/ProcessRunner.h"

namespace tavix::compiler {
namespace {

TEST(CompilerBounds, TheLastIdCanBeTakenButNoFurther) {
  // 20 + 262124 ids end at 262143, the last id of the table.
  CompileResult full = CompileLines({"array big[262124]", "return"});
  ASSERT_FALSE(full.stopped) << full.stopMessage;
  EXPECT_EQ(full.opcodeText, "\r\nNEW\r\nMOV $0 $3FFFF\r\nPOPA\r\nRET");  // the highest unnamed id
  ASSERT_EQ(full.variableList.size(), 262125u);
  EXPECT_EQ(full.variableList.back(), "$40000 [ARRAY_OR_RESERVED]");

  CompileResult more = CompileLines({"array big[262124]", "int $x"});
  EXPECT_TRUE(more.stopped);
  EXPECT_EQ(more.stopMessage, "1: Too many variables!");
  EXPECT_EQ(CompileLines({"array big[262125]"}).stopMessage, "0: Too many variables!");
  EXPECT_EQ(CompileLines({"array big[2147483647]"}).stopMessage, "0: Too many variables!");
  EXPECT_EQ(CompileLines({"proc f(262125)"}).stopMessage, "0: Too many variables!");
  EXPECT_FALSE(CompileLines({"proc f(262124)"}).stopped);
}

TEST(CompilerState, EveryCompileStartsAfresh) {
  LineList first(std::string("int $a\r\n_vm_"));
  ASSERT_FALSE(Compile(first).stopped);
  // The same declaration again is no duplicate, and raw mode is off again.
  CompileResult second = CompileLines({"int $a", "$a=1"});
  ASSERT_FALSE(second.stopped) << second.stopMessage;
  EXPECT_EQ(second.opcodeText, "\r\nNEW\r\nMOV $14 1");
}

TEST(CompilerErrors, UncheckedErrorsReachTheCaller) {
  LineList prepared(std::string("int $a\r\nproc f(a b)"));
  try {
    Compile(prepared);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.ClassName(), "EConvertError");
    EXPECT_EQ(error.Message(), "'a b' is not a valid integer value");
  }
}

TEST(OpcodeFile, EveryLineIsFollowedByCrLf) {
  test::TempFolder folder;
  SaveOpcodeFile("\r\nNEW", folder.Path());
  EXPECT_EQ(test::ReadFile(folder.File("tovm.txt")), "\r\nNEW\r\n");
  SaveOpcodeFile("", folder.Path());
  EXPECT_EQ(test::ReadFile(folder.File("tovm.txt")), "");
  try {
    SaveOpcodeFile("x", folder.File("missing"));
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.ClassName(), "EFCreateError");
  }
}

}  // namespace
}  // namespace tavix::compiler
