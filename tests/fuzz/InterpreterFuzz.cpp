// Fuzz target of the machine's loader and interpreter: the input is an opcode text. The
// traced run is bounded by its output, as every cycle traces its line, so a program that
// loops ends too. A program that ends within the bound and runs alike every time runs
// again without the trace and must end the same way.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz/MachineRun.h"

namespace {

constexpr long long kTraceLineBound = 10000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavix::fuzz;
  const tavix::LineList lines = LoadHarmless(std::string_view(reinterpret_cast<const char*>(data), size));
  const RunOutcome traced = RunProgram(lines, true, kTraceLineBound);
  if (traced.end == RunEnd::OutputBound || !RunsAlike(lines)) return 0;
  const RunOutcome untraced = RunProgram(lines, false, -1);
  if (untraced != traced) {
    std::fprintf(stderr, "The traced run ended with '%s', the untraced one with '%s'\n", traced.message.c_str(),
                 untraced.message.c_str());
    std::abort();
  }
  return 0;
}
