// CALL against real libraries: the test library built beside the machine, named by its
// path, and the C library.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProcessRunner.h"

namespace tavix::test {
namespace {

// The test library's path as a CALL names it: without ".so", which the machine adds.
std::string ProbeName() {
  std::string path = TEST_PROBE_PATH;
  return path.substr(0, path.size() - 3);
}

// The opcode text of lines, "{probe}" standing for the test library.
std::string ProgramOf(const std::vector<std::string>& lines) {
  std::string text;
  for (std::string line : lines) {
    size_t mark = line.find("{probe}");
    if (mark != std::string::npos) line.replace(mark, 7, ProbeName());
    text += line + "\r\n";
  }
  return text;
}

ProcessResult RunMachine(const std::vector<std::string>& lines, bool tracing = false) {
  TempFolder folder;
  WriteFile(folder.File("prog.txt"), ProgramOf(lines));
  std::vector<std::string> args = {"tavixvm", "prog.txt"};
  if (tracing) args.push_back("-d");
  return RunProcess(TAVIXVM_PATH, args, folder.Path(), "");
}

bool HasLine(const std::string& output, const std::string& line) {
  return ("\n" + output).find("\n" + line + "\n") != std::string::npos;
}

// Both kinds of function see the same stack position, aligned to 16 bytes, on every one
// of a hundred thousand calls: the machine's stack does not move. The program holds the
// library open itself, as the process holds a system library, so that each call does not
// load it anew.
TEST(LibraryCall, StackStaysWhereItWasOverManyCalls) {
  ProcessResult result = RunMachine({
      "STR \"" + std::string(TEST_PROBE_PATH) + "\"",
      "PUSH $0",
      "PUSH 2",
      "CALL c dlopen",
      "CALL {probe} StackPositionStdcall",
      "MOV $20 $0",
      "CALL {probe} StackPositionCdecl",
      "CMP $0 $20",
      "JMNE ::moved",
      "MOV $22 $20",
      "AND $22 15",
      "CMP $22 0",
      "JMNE ::unaligned",
      "::loop",
      "CALL {probe} StackPositionStdcall",
      "CMP $0 $20",
      "JMNE ::moved",
      "CALL {probe} StackPositionCdecl",
      "CMP $0 $20",
      "JMNE ::moved",
      "ADD $23 1",
      "CMP $23 100000",
      "JMS ::loop",
      "STR \"stack stayed\"",
      "JMP ::say",
      "::moved",
      "STR \"stack moved\"",
      "JMP ::say",
      "::unaligned",
      "STR \"stack unaligned\"",
      "::say",
      "PUSH $0",
      "CALL c puts",
  });
  EXPECT_EQ(result.out, "stack stayed\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exitCode, 0);
}

// Ten arguments, entry 0 first, whatever StackPointer was: after three pushes the other
// seven are what entries 3 to 9 still hold.
TEST(LibraryCall, PassesTenEntriesInOrder) {
  std::vector<std::string> lines;
  for (int i = 0; i < 10; ++i) lines.push_back("PUSH " + std::to_string(100 + i));
  lines.insert(lines.end(), {"POPA", "PUSH 9", "PUSH 1", "PUSH 2", "CALL {probe} PickArgument", "MOV $20 $0",
                             "PUSH 3", "CALL {probe}  PickArgument", "MOV $21 $0", "PUSH 0",
                             "CALL {probe} PickArgument", "MOV $22 $0"});
  ProcessResult result = RunMachine(lines, true);
  EXPECT_TRUE(HasLine(result.out, "Move 109 to var $20")) << result.out;
  EXPECT_TRUE(HasLine(result.out, "Move 103 to var $21")) << result.out;
  EXPECT_TRUE(HasLine(result.out, "Move 0 to var $22")) << result.out;
  EXPECT_TRUE(HasLine(result.out, "Called PickArgument in " + ProbeName())) << result.out;
  EXPECT_EQ(result.exitCode, 0);
}

// The library is freed after each call, and its own state with it.
TEST(LibraryCall, FreesTheLibraryAfterEachCall) {
  ProcessResult result = RunMachine({"CALL {probe} CountCalls", "MOV $20 $0", "CALL {probe} CountCalls", "MOV $21 $0"},
                                    true);
  EXPECT_TRUE(HasLine(result.out, "Move 1 to var $20")) << result.out;
  EXPECT_TRUE(HasLine(result.out, "Move 1 to var $21")) << result.out;
}

// A path finds N.so and, in the folder of the path, libN.so; a missing export shows the
// message with the name as written.
TEST(LibraryCall, FindsLibrariesByPath) {
  std::string probe = ProbeName();
  std::string folder = probe.substr(0, probe.rfind('/') + 1);
  std::string bare = probe.substr(folder.size() + 3);  // without "lib"
  ProcessResult found = RunMachine({"CALL " + folder + bare + " CountCalls", "MOV $20 $0"}, true);
  EXPECT_TRUE(HasLine(found.out, "Move 1 to var $20")) << found.out << found.err;

  ProcessResult missing = RunMachine({"PUSH 1", "CALL {probe} NoSuchFunction", "PUSH 2"}, true);
  EXPECT_EQ(missing.err, "tavixvm: 1: DLLImport failed in " + probe + ".dll There isn't NoSuchFunction\n");
  EXPECT_FALSE(HasLine(missing.out, "PUSH 2"));
  EXPECT_EQ(missing.exitCode, 0);
}

// A name that is the path of an existing file loads that file itself.
TEST(LibraryCall, LoadsTheFileThatAPathNames) {
  ProcessResult result = RunMachine({"CALL " + std::string(TEST_PROBE_PATH) + " CountCalls", "MOV $20 $0"}, true);
  EXPECT_TRUE(HasLine(result.out, "Move 1 to var $20")) << result.out << result.err;
}

// A name without "/" is found beside the running program, and never in the current folder:
// the machine is a copy in one folder, run from another.
TEST(LibraryCall, FindsALibraryBesideTheProgramNotInTheCurrentFolder) {
  TempFolder programFolder;
  TempFolder currentFolder;
  std::string machine = programFolder.File("tavixvm");
  std::filesystem::copy_file(TAVIXVM_PATH, machine);
  WriteFile(currentFolder.File("prog.txt"), ProgramOf({"CALL mylib answer", "MOV $20 $0"}));
  auto run = [&] { return RunProcess(machine, {"tavixvm", "prog.txt", "-d"}, currentFolder.Path(), ""); };

  std::filesystem::copy_file(TEST_PROBE_PATH, currentFolder.File("libmylib.so"));
  std::filesystem::copy_file(TEST_PROBE_PATH, currentFolder.File("mylib.so"));
  ProcessResult planted = run();
  EXPECT_EQ(planted.err, "tavixvm: 0: DLLImport failed in mylib.dll There isn't answer\n");

  std::filesystem::copy_file(TEST_PROBE_PATH, programFolder.File("libmylib.so"));
  ProcessResult beside = run();
  EXPECT_TRUE(HasLine(beside.out, "Move 42 to var $20")) << beside.out << beside.err;
  EXPECT_EQ(beside.exitCode, 0);
}

// A function that overflows the stack ends the run as an access violation, not a signal.
TEST(LibraryCall, StackOverflowInAFunctionIsAnAccessViolation) {
  ProcessResult result = RunMachine({"CALL {probe} OverflowTheStack"});
  EXPECT_EQ(result.err.rfind("Exception EAccessViolation in module tavixvm at ", 0), 0u) << result.err;
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exitCode, 1);
}

// A function that divides by zero or runs an undefined instruction ends the run the same
// way, after the pending output, and never with a signal.
TEST(LibraryCall, OtherFaultsInAFunctionAreAccessViolations) {
  const std::vector<std::vector<std::string>> programs = {{"PUSH 1", "PUSH 0", "CALL {probe} Divide"},
                                                          {"CALL {probe} UndefinedInstruction"}};
  for (const std::vector<std::string>& program : programs) {
    ProcessResult result = RunMachine(program, true);
    const std::string head = "Exception EAccessViolation in module tavixvm at ";
    EXPECT_EQ(result.err.rfind(head, 0), 0u) << result.err;
    EXPECT_EQ(result.err.substr(std::min(result.err.size(), head.size() + 8)), ".\nAccess violation.\n\n");
    EXPECT_TRUE(HasLine(result.out, "ESP_: 0")) << result.out;
    EXPECT_EQ(result.signal, 0) << program.back();
    EXPECT_EQ(result.exitCode, 1) << program.back();
  }
}

// A real call of the C library: the machine's parent is this test.
TEST(LibraryCall, CallsTheCLibrary) {
  ProcessResult result = RunMachine({"CALL c getppid", "MOV $20 $0"}, true);
  EXPECT_TRUE(HasLine(result.out, "Move " + std::to_string(getpid()) + " to var $20")) << result.out;
}

}  // namespace
}  // namespace tavix::test
