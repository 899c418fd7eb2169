// The machine's console as the fuzz targets link it (QuietConsole.cpp replaces
// vm/Console.cpp there): nothing is written or read, and the output of a run may be bounded.
#pragma once

#include <string>

namespace tavix::fuzz {

// Thrown by the console at the first output line beyond the bound.
struct OutputBoundReached {};

// Starts a run's console afresh: count output lines may pass (none counted when negative),
// and no message box has been shown.
void ResetConsole(long long lineBound);

// The text of the last message box of the run, empty when none was shown.
const std::string& LastMessage();

}  // namespace tavix::fuzz
