#include "vm/Loader.h"

#include <algorithm>

#include "common/FileText.h"

namespace tavix::vm {

std::optional<std::string> LoadProgramFile(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  return ReadWholeFile(path);
}

std::string LoadEmbeddedProgram(const std::string& executablePath) {
  std::string bytes = ReadWholeFile(executablePath);
  if (static_cast<long long>(bytes.size()) <= EmbeddedProgramOffset) return std::string();
  return bytes.substr(static_cast<size_t>(EmbeddedProgramOffset));
}

// As a Line list the text ends at a NUL byte, and its last line has a line break after it.
void AppendExtLine(std::string& text) {
  text.resize(std::min(text.size(), text.find('\0')));
  if (!text.empty() && text.back() != '\r' && text.back() != '\n') text += "\r\n";
  text += "\r\nEXT";
}

}  // namespace tavix::vm
