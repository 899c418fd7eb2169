// Compiles generated programs and prints how long each compile takes: n declarations
// followed by n assignments, for n = 100000 and twice that; classes each with an object;
// if lines without their endif; and loops with an if inside, all closed. A benchmark to
// run and read, not a test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "ide/compiler/Compiler.h"

namespace {

tavix::LineList Declarations(int count) {
  tavix::LineList lines;
  for (int k = 0; k < count; ++k) lines.Add("int $v" + std::to_string(k));
  for (int k = 0; k < count; ++k) lines.Add("$v" + std::to_string(k) + "=$v" + std::to_string(count - 1 - k));
  return lines;
}

// Every class with a member and a line that uses it, and an object of it right behind.
tavix::LineList ClassesWithObjects(int count) {
  tavix::LineList lines;
  for (int k = 0; k < count; ++k) {
    std::string name = "C";  // built by appending: GCC 12 warns falsely on "literal" + std::string here
    name += std::to_string(k);
    lines.Add("class " + name);
    lines.Add("@MKVR _self.x");
    lines.Add("_self.x=1");
    lines.Add("endclass");
    lines.Add("object o" + std::to_string(k) + ":" + name);
  }
  return lines;
}

tavix::LineList IfsWithoutEnd(int count) {
  tavix::LineList lines;
  lines.Add("int $a");
  for (int k = 0; k < count; ++k) lines.Add("if $a == " + std::to_string(k));
  return lines;
}

// Loops, each with an if inside, every block closed.
tavix::LineList NestedBlocks(int count) {
  tavix::LineList lines;
  for (int k = 0; k < count; ++k) {
    std::string name = "$i" + std::to_string(k);
    lines.Add("int " + name);
    lines.Add("until " + name + " > 10");
    lines.Add("if " + name + " == 5");
    lines.Add(name + "=1");
    lines.Add("endif");
    lines.Add(name + "=eval(" + name + "+1)");
    lines.Add("endloop");
  }
  return lines;
}

double SecondsToCompile(const tavix::LineList& program) {
  tavix::LineList lines = program;
  auto start = std::chrono::steady_clock::now();
  tavix::compiler::CompileResult result = tavix::compiler::Compile(lines);
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (result.stopped) std::printf("stopped: %s\n", result.stopMessage.c_str());
  return elapsed.count();
}

void Measure(const char* what, int count, const std::function<tavix::LineList(int)>& generate, int runs) {
  tavix::LineList program = generate(count);
  double best = 1e9;
  for (int run = 0; run < runs; ++run) best = std::min(best, SecondsToCompile(program));
  std::printf("%d %s: %.3f s (best of %d)\n", count, what, best, runs);
}

}  // namespace

int main() {
  for (int count : {100000, 200000}) Measure("declarations and as many assignments", count, Declarations, 3);
  for (int count : {10000, 20000}) Measure("classes, each with an object", count, ClassesWithObjects, 1);
  for (int count : {25000, 50000}) Measure("ifs without endif", count, IfsWithoutEnd, 1);
  for (int count : {50000, 100000}) Measure("loops with an if inside", count, NestedBlocks, 3);
  return 0;
}
