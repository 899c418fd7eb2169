#include "vm/Loader.h"

#include "common/FileText.h"

namespace tavix::vm {

std::optional<LineList> LoadProgramFile(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  return LineList(ReadWholeFile(path));
}

LineList LoadEmbeddedProgram(const std::string& executablePath) {
  std::string bytes = ReadWholeFile(executablePath);
  if (static_cast<long long>(bytes.size()) <= EmbeddedProgramOffset) return LineList();
  return LineList(std::string_view(bytes).substr(static_cast<size_t>(EmbeddedProgramOffset)));
}

void AppendExtLine(LineList& lines) {
  lines.Add(std::string());
  lines.Add("EXT");
}

}  // namespace tavix::vm
