#include "tests/fuzz/MachineRun.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "common/Errors.h"
#include "common/Trim.h"
#include "tests/fuzz/QuietConsole.h"
#include "vm/Interpreter.h"
#include "vm/Loader.h"
#include "vm/MachineState.h"
#include "vm/Operands.h"
#include "vm/Program.h"

namespace tavix::fuzz {
namespace {

using vm::Opcode;

// Functions that write nothing and read at most what the program points them to; a read
// that faults ends the run with EAccessViolation, an end that the machine defines.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kHarmlessCalls = {{
    {"c", "abs"},
    {"c", "labs"},
    {"c", "atoi"},
    {"c", "strlen"},
    {"c", "toupper"},
    {"c", "getpid"},
    {"m", "floor"},  // leaves its result on the x87 stack, which EVAL must clear
    {"m", "sqrt"},
}};

// The line itself for a harmless call; otherwise a call of a function that the library
// does not export (for the C and maths libraries) or of a library that does not exist.
std::string HarmlessCall(const std::string& line) {
  vm::OperandPair operands = vm::SplitOperands(vm::OperandText(line, Opcode::CALL));
  std::string library(operands.first);
  std::string function = Trim(operands.second);
  auto harmless = [&](const auto& call) { return call.first == library && call.second == function; };
  if (std::any_of(kHarmlessCalls.begin(), kHarmlessCalls.end(), harmless)) return line;
  if (library == "c" || library == "m") return "CALL " + library + " tavix_fuzz_no_such_function";
  return "CALL tavix-fuzz-no-such-library " + function;
}

}  // namespace

LineList LoadHarmless(std::string_view text) {
  std::string whole(text);
  vm::AppendExtLine(whole);
  LineList lines(whole);
  for (int i = 0; i < lines.Count(); ++i) {
    if (vm::RecognizeOpcode(lines.Get(i)) == Opcode::CALL) lines.Set(i, HarmlessCall(lines.Get(i)));
  }
  return lines;
}

// The ends that the machine's start-up catches, caught the same way.
RunOutcome RunProgram(const LineList& lines, bool tracing, long long lineBound) {
  ResetConsole(lineBound);
  try {
    vm::Program program{lines};
    vm::ExecuteProgram(program, tracing);
    return {RunEnd::Ended, LastMessage()};
  } catch (const vm::ProcessExit& exit) {
    return {RunEnd::ProcessExit, std::to_string(exit.code) + " " + LastMessage()};
  } catch (const Error& error) {
    return {RunEnd::UncheckedError, error.ClassName() + " " + error.Message()};
  } catch (const std::bad_alloc&) {
    return {RunEnd::UncheckedError, "EOutOfMemory"};
  } catch (const OutputBoundReached&) {
    return {RunEnd::OutputBound, ""};
  }
}

bool RunsAlike(const LineList& lines) {
  return std::none_of(lines.Lines().begin(), lines.Lines().end(), [](const std::string& line) {
    Opcode opcode = vm::RecognizeOpcode(line);
    return opcode == Opcode::PTR || opcode == Opcode::PTR2 || opcode == Opcode::STR || opcode == Opcode::CALL;
  });
}

}  // namespace tavix::fuzz
