/*
 * Obtains the program's lines from a separate file or from the bytes at the tail of the
 * executable, and appends the closing EXT.
 */
#include "vm/Loader.h"

#include <sys/stat.h>

#include "common/FileText.h"

namespace tavix::vm {

std::optional<LineList> LoadProgramFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return std::nullopt;
  return LineList(ReadWholeFile(path));
}

LineList LoadEmbeddedProgram(const std::string& executablePath) {
  std::string bytes = ReadWholeFile(executablePath);
  // A file that ends exactly at the offset holds no program either.
  if (static_cast<long long>(bytes.size()) <= EmbeddedProgramOffset) return LineList();
  return LineList(std::string_view(bytes).substr(static_cast<size_t>(EmbeddedProgramOffset)));
}

void AppendExtLine(LineList& lines) {
  lines.Add(std::string());
  lines.Add("EXT");
}

}  // namespace tavix::vm
