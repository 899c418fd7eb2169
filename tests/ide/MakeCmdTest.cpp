// make.cmd: the script that makes a stand-alone program of an opcode text file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/support/ProcessRunner.h"

namespace tavix::test {
namespace {

const std::string MakeCmd = MAKE_CMD_PATH;
constexpr long long Offset = EMBEDDED_PROGRAM_OFFSET;

ProcessResult RunMakeCmd(const TempFolder& folder, const std::vector<std::string>& arguments) {
  std::vector<std::string> args = {"make.cmd"};
  args.insert(args.end(), arguments.begin(), arguments.end());
  return RunProcess(MakeCmd, args, folder.Path(), "");
}

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

bool IsExecutable(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && (info.st_mode & S_IXUSR) != 0;
}

TEST(MakeCmd, WritesTheMachineThePaddingAndTheOpcodeText) {
  TempFolder folder;
  const std::string text = "\r\nCMP x 1\r\n";
  WriteFile(folder.File("tovm.txt"), text);
  ProcessResult made = RunMakeCmd(folder, {"tovm.txt"});
  ASSERT_EQ(made.exitCode, 0) << made.err;

  const std::string machine = ReadFile(TAVIXVM_PATH);
  const std::string program = ReadFile(folder.File("tovm"));
  ASSERT_LE(static_cast<long long>(machine.size()), Offset);
  ASSERT_EQ(static_cast<long long>(program.size()), Offset + static_cast<long long>(text.size()));
  EXPECT_EQ(program.substr(0, machine.size()), machine);
  EXPECT_EQ(program.substr(machine.size(), Offset - machine.size()), std::string(Offset - machine.size(), '\0'));
  EXPECT_EQ(program.substr(Offset), text);
  EXPECT_TRUE(IsExecutable(folder.File("tovm")));

  // Started without arguments, the program runs the text behind its image by itself.
  ProcessResult run = RunProcess(folder.File("tovm"), {"tovm"}, folder.Path(), "");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("Exception EConvertError in module tovm at "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("'x' is not a valid integer value."), std::string::npos) << run.err;
}

TEST(MakeCmd, QuotesWhatItIsGivenAndNeverRunsIt) {
  TempFolder folder;
  // An opcode file that would leave a mark if it were run, under a name full of shell words.
  const std::string name = "my $(touch pwned) `touch pwned2`;x";
  WriteFile(folder.File(name + ".txt"), "#!/bin/sh\ntouch ran\n");
  chmod(folder.File(name + ".txt").c_str(), 0755);
  ProcessResult made = RunMakeCmd(folder, {name + ".txt"});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_TRUE(IsExecutable(folder.File(name)));
  for (const char* mark : {"pwned", "pwned2", "ran"}) EXPECT_FALSE(Exists(folder.File(mark))) << mark;

  // A file in another folder gives its program in the current folder.
  ASSERT_EQ(mkdir(folder.File("sub").c_str(), 0755), 0);
  WriteFile(folder.File("sub/prog.opc.txt"), "EXT\r\n");
  ASSERT_EQ(RunMakeCmd(folder, {"sub/prog.opc.txt"}).exitCode, 0);
  EXPECT_TRUE(IsExecutable(folder.File("prog.opc")));
}

TEST(MakeCmd, RefusesWhatItCannotMake) {
  TempFolder folder;
  WriteFile(folder.File("prog"), "EXT\r\n");
  WriteFile(folder.File(".txt"), "EXT\r\n");
  const std::vector<std::vector<std::string>> cases = {{}, {"missing.txt"}, {"prog"}, {".txt"}};
  for (const std::vector<std::string>& arguments : cases) {
    ProcessResult made = RunMakeCmd(folder, arguments);
    EXPECT_NE(made.exitCode, 0) << ::testing::PrintToString(arguments);
    EXPECT_EQ(made.err.rfind("make.cmd: ", 0), 0u) << made.err;
  }
  // The file that would have been replaced by its own program is untouched.
  EXPECT_EQ(ReadFile(folder.File("prog")), "EXT\r\n");

  // A folder of the program's name is no place for the program.
  WriteFile(folder.File("tovm.txt"), "EXT\r\n");
  ASSERT_EQ(mkdir(folder.File("tovm").c_str(), 0755), 0);
  EXPECT_NE(RunMakeCmd(folder, {"tovm.txt"}).exitCode, 0);
  EXPECT_EQ(rmdir(folder.File("tovm").c_str()), 0) << "the folder is not empty";

  // The messages name the file as it was given, backslashes and all.
  ProcessResult named = RunMakeCmd(folder, {"a\\cb\\n.txt"});
  EXPECT_EQ(named.err, "make.cmd: no opcode file \"a\\cb\\n.txt\"\n");
}

TEST(MakeCmd, NeverReplacesTheMachineOrItself) {
  // Started in its own folder, the names "tavixvm.txt" and "make.cmd.txt" would give
  // programs that stand in the place of the machine and of the script.
  TempFolder folder;
  const std::string machine = ReadFile(TAVIXVM_PATH);
  const std::string script = ReadFile(MakeCmd);
  WriteFile(folder.File("tavixvm"), machine);
  WriteFile(folder.File("make.cmd"), script);
  ASSERT_EQ(chmod(folder.File("tavixvm").c_str(), 0755), 0);
  ASSERT_EQ(chmod(folder.File("make.cmd").c_str(), 0755), 0);
  for (const char* name : {"tavixvm.txt", "make.cmd.txt"}) {
    WriteFile(folder.File(name), "EXT\r\n");
    ProcessResult made = RunProcess(folder.File("make.cmd"), {"make.cmd", name}, folder.Path(), "");
    EXPECT_NE(made.exitCode, 0) << name;
    EXPECT_EQ(made.err.rfind("make.cmd: ", 0), 0u) << made.err;
  }
  EXPECT_EQ(ReadFile(folder.File("tavixvm")), machine);
  EXPECT_EQ(ReadFile(folder.File("make.cmd")), script);
}

}  // namespace
}  // namespace tavix::test
