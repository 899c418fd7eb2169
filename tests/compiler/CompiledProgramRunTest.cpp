// A compiled program runs on the built machine and computes what its source says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ide/compiler/Compiler.h"
#include "tests/support/ProcessRunner.h"

namespace tavix::test {
namespace {

// The lines that the machine writes, without their line ends.
std::vector<std::string> OutputLines(const std::string& out) { return LineList(out).Lines(); }

// Runs opcode text with the trace on, so that the end of program dumps the variables.
std::vector<std::string> RunTraced(const std::string& opcodeText) {
  TempFolder folder;
  compiler::SaveOpcodeFile(opcodeText, folder.Path());
  ProcessResult result = RunProcess(TAVIXVM_PATH, {"tavixvm", "tovm.txt", "-d"}, folder.Path(), "\n");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return OutputLines(result.out);
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(CompiledProgram, SumsOneToTenInAnUntilLoopWithAnIfInside) {
  if (!HasLine(RunTraced("MOV $14 7\r\nJMP EXT"), "$14=7")) {
    GTEST_SKIP() << "this tavixvm does not carry out MOV yet";
  }
  LineList prepared(std::string(
      "int $i\n"
      "int $sum\n"
      "int $five\n"
      "$i=1\n"
      "$sum=0\n"
      "until $i > 10\n"
      "  $sum=add($sum,$i)\n"
      "  if $i == 5\n"
      "    $five=$sum\n"
      "  endif\n"
      "  $i=eval($i+1)\n"
      "endloop\n"
      "_vm_\n"
      "JMP EXT\n"
      "_vm_\n"
      "proc add(2)\n"
      "  int $r\n"
      "  $r=eval(add.arg0+add.arg1)\n"
      "  return $r\n"));
  compiler::CompileResult compiled = compiler::Compile(prepared);
  ASSERT_FALSE(compiled.stopped) << compiled.stopMessage;

  std::vector<std::string> out = RunTraced(compiled.opcodeText);
  EXPECT_TRUE(HasLine(out, "$14=11"));  // $i
  EXPECT_TRUE(HasLine(out, "$15=55"));  // $sum
  EXPECT_TRUE(HasLine(out, "$16=15"));  // $five: the sum when $i was 5
}

}  // namespace
}  // namespace tavix::test
