// Files read and written whole, as both programs do: no file stays open between commands.
// Failures are the platform's file errors, which name the file by its full path.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tavix {

// The path taken against the current folder when it is relative, with "." and ".." resolved.
std::string FullPath(const std::string& path);

// Whether a file exists at path; a folder does not count.
bool FileExists(const std::string& path);

// The whole content of a file. EFOpenError when it cannot be opened or read.
std::string ReadWholeFile(const std::string& path);

// Creates the file (or empties an existing one) and writes bytes. EFCreateError on failure.
void WriteWholeFile(const std::string& path, const std::string& bytes);
// The same with the bytes given as pieces, written one after the other.
void WriteWholeFile(const std::string& path, std::initializer_list<std::string_view> pieces);

}  // namespace tavix
