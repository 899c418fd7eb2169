// Compiles generated programs of n declarations followed by n assignments and prints how
// long each compile takes, for n = 100000 and twice that. A benchmark to run and read,
// not a test.
#include <chrono>
#include <cstdio>
#include <string>

#include "ide/compiler/Compiler.h"

namespace {

tavix::LineList GeneratedProgram(int count) {
  tavix::LineList lines;
  for (int k = 0; k < count; ++k) lines.Add("int $v" + std::to_string(k));
  for (int k = 0; k < count; ++k) lines.Add("$v" + std::to_string(k) + "=$v" + std::to_string(count - 1 - k));
  return lines;
}

double SecondsToCompile(int count) {
  tavix::LineList lines = GeneratedProgram(count);
  auto start = std::chrono::steady_clock::now();
  tavix::compiler::CompileResult result = tavix::compiler::Compile(lines);
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (result.stopped) std::printf("stopped: %s\n", result.stopMessage.c_str());
  return elapsed.count();
}

}  // namespace

int main() {
  for (int count : {100000, 200000}) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) best = std::min(best, SecondsToCompile(count));
    std::printf("%d declarations and %d assignments: %.3f s (best of 3)\n", count, count, best);
  }
  return 0;
}
