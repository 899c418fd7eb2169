// Start-up: where the program text comes from.
#pragma once

#include <optional>
#include <string>


namespace tavix::vm {

// The file offset at which a stand-alone executable holds its program text.
inline constexpr long long EmbeddedProgramOffset = TAVIX_EMBEDDED_PROGRAM_OFFSET;

// The text of the named file, or nothing when no file exists there (a folder does not
// count). EFOpenError when the file exists but cannot be read.
std::optional<std::string> LoadProgramFile(const std::string& path);

// The text that stands behind EmbeddedProgramOffset in the executable file.
std::string LoadEmbeddedProgram(const std::string& executablePath);

// Appends the empty line and the EXT line that end every loaded program: the text read as
// a Line list, then CR LF and "EXT".
void AppendExtLine(std::string& text);

}  // namespace tavix::vm
