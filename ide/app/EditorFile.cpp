/*
 * Turns a file's bytes into lines and back, carrying the line-break style beside the lines instead
 * of inside them. One style is chosen for a whole file, so a file with mixed breaks is written
 * back with the same break between all its lines.
 */
#include "ide/app/EditorFile.h"

#include "common/FileText.h"
#include "common/LineList.h"

namespace tavix::ide {

LineBreak LineBreakOf(std::string_view bytes) {
  const bool hasCr = bytes.find('\r') != std::string_view::npos;
  const bool hasLf = bytes.find('\n') != std::string_view::npos;
  if (hasLf && !hasCr) return LineBreak::Lf;
  if (hasCr && !hasLf) return LineBreak::Cr;
  // Reached by mixed breaks as well as by a text with none: "a\nb\rc" and an empty file both give
  // CR LF.
  return LineBreak::CrLf;
}

std::string_view LineBreakText(LineBreak lineBreak) {
  switch (lineBreak) {
    case LineBreak::CrLf: return "\r\n";
    case LineBreak::Lf: return "\n";
    case LineBreak::Cr: return "\r";
  }
  return "\r\n";
}

EditorFileText ReadEditorFile(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  return {SplitAtLineBreaks(bytes), LineBreakOf(bytes)};
}

void WriteEditorFile(const std::string& path, const std::vector<std::string>& lines, LineBreak lineBreak) {
  std::string bytes;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) bytes += LineBreakText(lineBreak);
    bytes += lines[i];
  }
  WriteWholeFile(path, bytes);
}

}  // namespace tavix::ide
