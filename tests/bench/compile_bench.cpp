// Compiles generated programs and prints how long each takes, with the time ratio of each
// size to the one before (twice the size should take about twice the time): the mixed
// program, compile alone and the whole Build; nested ifs and nested loops; classes without
// endclass; a class that pastes objects of itself, run in a child process so that its peak
// memory is its own; and a few shapes of earlier slow cases. A benchmark to run and read, not a test.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/LineList.h"
#include "ide/compiler/BuildPipeline.h"
#include "ide/compiler/Compiler.h"

namespace {

using Lines = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

// One block of the mixed program, every name numbered by k: declarations, eval
// assignments, a line of two statements, a procedure with two parameters called twice, an
// if block, an until loop, a class with a member and a method, an object of it and a call.
void AddMixedBlock(Lines& lines, int k) {
  const std::string n = std::to_string(k);
  const std::string a = "$a" + n;
  const std::string b = "$b" + n;
  const std::string c = "$c" + n;
  const std::string p = "p" + n;
  std::string klass = "K";  // built by appending: GCC 12 warns falsely on "literal" + std::string here
  klass += n;
  lines.push_back("int " + a);
  lines.push_back("int " + b);
  lines.push_back("int " + c);
  lines.push_back(a + "=eval(" + b + "+" + c + "*2)");
  lines.push_back(b + "=eval(" + a + "-1)");
  lines.push_back(c + "=1;" + a + "=2");
  lines.push_back("proc " + p + "(2)");
  lines.push_back(c + "=eval(" + p + ".arg0+" + p + ".arg1)");
  lines.push_back("return " + c);
  lines.push_back(p + "(" + a + "," + b + ")");
  lines.push_back(c + "=" + p + "(1,2)");
  lines.push_back("if " + a + " == 1");
  lines.push_back(b + "=2");
  lines.push_back("endif");
  lines.push_back("until " + c + " > 10");
  lines.push_back(c + "=eval(" + c + "+1)");
  lines.push_back("endloop");
  lines.push_back("class " + klass);
  lines.push_back("@MKVR _self.x");
  lines.push_back("proc _self.m(1)");
  lines.push_back("_self.x=_self.m.arg0");
  lines.push_back("return _self.x");
  lines.push_back("endclass");
  lines.push_back("object o" + n + ":" + klass);
  lines.push_back("o" + n + ".m(5)");
}

constexpr int kMixedBlockLines = 25;

Lines MixedProgram(int lineCount) {
  Lines lines;
  for (int k = 0; static_cast<int>(lines.size()) < lineCount; ++k) AddMixedBlock(lines, k);
  return lines;
}

// count openers, each inside the one before, then count closers.
Lines Nested(int count, const std::string& opener, const std::string& closer) {
  Lines lines = {"int $a"};
  for (int k = 0; k < count; ++k) lines.push_back(opener + " $a == " + std::to_string(k));
  for (int k = 0; k < count; ++k) lines.push_back(closer);
  return lines;
}

Lines ClassesWithoutEnd(int count) {
  Lines lines;
  for (int k = 0; k < count; ++k) {
    std::string name = "class C";
    name += std::to_string(k);
    lines.push_back(name);
    lines.push_back("@MKVR _self.x");
    lines.push_back("_self.x=1");
  }
  return lines;
}

// n declarations followed by n assignments.
Lines Declarations(int count) {
  Lines lines;
  for (int k = 0; k < count; ++k) lines.push_back("int $v" + std::to_string(k));
  for (int k = 0; k < count; ++k) lines.push_back("$v" + std::to_string(k) + "=$v" + std::to_string(count - 1 - k));
  return lines;
}

// Every class with a member and a line that uses it, and an object of it right behind.
Lines ClassesWithObjects(int count) {
  Lines lines;
  for (int k = 0; k < count; ++k) {
    std::string name = "C";
    name += std::to_string(k);
    lines.push_back("class " + name);
    lines.push_back("@MKVR _self.x");
    lines.push_back("_self.x=1");
    lines.push_back("endclass");
    lines.push_back("object o" + std::to_string(k) + ":" + name);
  }
  return lines;
}

Lines IfsWithoutEnd(int count) {
  Lines lines = {"int $a"};
  for (int k = 0; k < count; ++k) lines.push_back("if $a == " + std::to_string(k));
  return lines;
}

// Loops, each with an if inside, every block closed.
Lines ClosedBlocks(int count) {
  Lines lines;
  for (int k = 0; k < count; ++k) {
    std::string name = "$i" + std::to_string(k);
    lines.push_back("int " + name);
    lines.push_back("until " + name + " > 10");
    lines.push_back("if " + name + " == 5");
    lines.push_back(name + "=1");
    lines.push_back("endif");
    lines.push_back(name + "=eval(" + name + "+1)");
    lines.push_back("endloop");
  }
  return lines;
}

// The compile alone, on a fresh copy of the prepared lines.
double SecondsToCompile(const tavix::LineList& prepared) {
  tavix::LineList lines = prepared;
  auto start = Clock::now();
  tavix::compiler::CompileResult result = tavix::compiler::Compile(lines);
  std::chrono::duration<double> elapsed = Clock::now() - start;
  if (result.stopped) std::printf("  stopped: %s\n", result.stopMessage.c_str());
  return elapsed.count();
}

// The whole Build from the editor lines: import merge, statement split, compile and the
// opcode file, saved into folder.
double SecondsToBuild(const Lines& editorLines, const std::string& folder) {
  Lines lines = editorLines;
  auto start = Clock::now();
  std::string merged = tavix::compiler::ImportMerge(lines);
  tavix::LineList prepared = tavix::compiler::PrepareLines(merged);
  tavix::compiler::CompileResult result = tavix::compiler::Compile(prepared);
  if (!result.stopped) tavix::compiler::SaveOpcodeFile(result.opcodeText, folder);
  std::chrono::duration<double> elapsed = Clock::now() - start;
  if (result.stopped) std::printf("  stopped: %s\n", result.stopMessage.c_str());
  return elapsed.count();
}

double Best(int runs, const std::function<double()>& measure) {
  double best = 1e9;
  for (int run = 0; run < runs; ++run) best = std::min(best, measure());
  return best;
}

// One row: the time, the lines a second, and the ratio to the row of half the size.
void Report(const char* what, int lines, double seconds, double& previous) {
  std::printf("%-42s %8d lines %8.3f s %7.2f M lines/s", what, lines, seconds, lines / seconds / 1e6);
  if (previous > 0) std::printf("  x%.2f", seconds / previous);
  std::printf("\n");
  previous = seconds;
}

void MeasureMixed(const std::string& folder) {
  double previousCompile = 0;
  double previousBuild = 0;
  for (int size : {100000, 200000, 400000, 800000}) {
    Lines editor = MixedProgram(size);
    tavix::LineList prepared = tavix::compiler::PrepareLines(tavix::compiler::EditorText(editor));
    int runs = size <= 200000 ? 7 : 5;
    Report("mixed program, compile alone", static_cast<int>(editor.size()),
           Best(runs, [&] { return SecondsToCompile(prepared); }), previousCompile);
    Report("mixed program, whole Build", static_cast<int>(editor.size()),
           Best(runs, [&] { return SecondsToBuild(editor, folder); }), previousBuild);
  }
}

void MeasureCompile(const char* what, const std::vector<int>& counts, const std::function<Lines(int)>& generate) {
  double previous = 0;
  for (int count : counts) {
    Lines editor = generate(count);
    tavix::LineList prepared;
    for (std::string& line : editor) prepared.Add(std::move(line));
    std::printf("%d ", count);
    Report(what, prepared.Count(), Best(7, [&] { return SecondsToCompile(prepared); }), previous);
  }
}

std::string SelfPastingSource() { return "class k;" + std::string(140, ';') + "object o:k;endclass;object p:k"; }

// The 178-byte source whose class pastes an object of itself into every instance, built by
// a fresh run of this program: the time and that process's peak memory until its stop.
void MeasureSelfPaste(const char* self) {
  std::fflush(stdout);  // the child would write what is buffered again
  auto start = Clock::now();
  pid_t child = fork();
  if (child == 0) {
    execl(self, self, "--self-paste", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  std::chrono::duration<double> elapsed = Clock::now() - start;
  std::printf("self-pasting class, %zu bytes: %.3f s, peak %.0f MiB\n", SelfPastingSource().size(), elapsed.count(),
              usage.ru_maxrss / 1024.0);
}

}  // namespace

// With "--mixed N": one whole Build of the mixed program of N lines and nothing else, for a
// profiler to run; with "--self-paste", the build of the self-pasting source.
int main(int argc, char** argv) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("compile_bench." + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  if (argc == 2 && std::string(argv[1]) == "--self-paste") {
    SecondsToBuild(tavix::SplitLines(SelfPastingSource()), folder.string());
    std::filesystem::remove_all(folder);
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--mixed") {
    std::printf("whole Build: %.3f s\n", SecondsToBuild(MixedProgram(std::atoi(argv[2])), folder.string()));
    std::filesystem::remove_all(folder);
    return 0;
  }
  std::printf("mixed program: blocks of %d source lines\n", kMixedBlockLines);
  MeasureMixed(folder.string());
  MeasureCompile("nested if/endif pairs", {10000, 20000},
                 [](int count) { return Nested(count, "if", "endif"); });
  MeasureCompile("nested until/endloop pairs", {10000, 20000},
                 [](int count) { return Nested(count, "until", "endloop"); });
  MeasureCompile("classes without endclass", {10000, 20000}, ClassesWithoutEnd);
  MeasureSelfPaste("/proc/self/exe");
  MeasureCompile("declarations and as many assignments", {100000, 200000}, Declarations);
  MeasureCompile("classes, each with an object", {10000, 20000}, ClassesWithObjects);
  MeasureCompile("ifs without endif", {25000, 50000}, IfsWithoutEnd);
  MeasureCompile("loops with an if inside", {50000, 100000}, ClosedBlocks);
  std::filesystem::remove_all(folder);
  return 0;
}
