// Start-up: where the program text comes from.
#pragma once

#include <optional>
#include <string>

#include "common/LineList.h"

namespace tavix::vm {

// The file offset at which a stand-alone executable holds its program text.
inline constexpr long long EmbeddedProgramOffset = TAVIX_EMBEDDED_PROGRAM_OFFSET;

// The lines of the named file, or nothing when no file exists there (a folder does not
// count). EFOpenError when the file exists but cannot be read.
std::optional<LineList> LoadProgramFile(const std::string& path);

// The lines that stand behind EmbeddedProgramOffset in the executable file.
LineList LoadEmbeddedProgram(const std::string& executablePath);

// Appends the empty line and the EXT line that end every loaded program.
void AppendExtLine(LineList& lines);

}  // namespace tavix::vm
