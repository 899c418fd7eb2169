// Running an opcode text in process, as the machine's start-up does, for the fuzz targets
// of the machine: the lines of the text and the appended EXT line, library calls kept to a
// few harmless functions, and every end of the run caught and told apart.
#pragma once

#include <string>
#include <string_view>

#include "common/LineList.h"

namespace tavix::fuzz {

// How a run ended. All but OutputBound are ends that the machine defines: EXT or the end
// of the program (a message box included), the exit of the process after a message box,
// and the report of an unchecked error.
enum class RunEnd { Ended, ProcessExit, UncheckedError, OutputBound };

struct RunOutcome {
  RunEnd end = RunEnd::Ended;
  std::string message;  // the last message box, or the error's class and message

  bool operator==(const RunOutcome&) const = default;
};

// The loaded lines of an opcode text, the EXT line appended. Each CALL that names another
// function than the harmless ones of the C and maths libraries calls a function or a
// library that does not exist instead, so that no call ends the process, writes memory or
// waits.
LineList LoadHarmless(std::string_view text);

// Runs the lines once, with or without the trace; lineBound as for ResetConsole.
RunOutcome RunProgram(const LineList& lines, bool tracing, long long lineBound);

// Whether a second run of the lines must do what the first did: no line takes an address,
// reads memory through one or calls a library function, which can differ from run to run.
bool RunsAlike(const LineList& lines);

}  // namespace tavix::fuzz
