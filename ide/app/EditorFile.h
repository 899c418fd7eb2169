// Reading and writing the source editor's files. A file is read whole and split at every
// line break, so a final line break gives an empty last line and a NUL byte is an ordinary
// character; its line-break style is remembered and used again when the lines are saved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavix::ide {

enum class LineBreak { CrLf, Lf, Cr };

struct EditorFileText {
  std::vector<std::string> lines;
  LineBreak lineBreak = LineBreak::CrLf;
};

// LF alone when the text holds LF and no CR, CR alone when it holds CR and no LF, CR LF
// otherwise.
LineBreak LineBreakOf(std::string_view bytes);

std::string_view LineBreakText(LineBreak lineBreak);

// The lines and the line-break style of a file. EFOpenError when it cannot be read.
EditorFileText ReadEditorFile(const std::string& path);

// Writes the lines, each but the last followed by the line break, nothing after the last.
// EFCreateError when the file cannot be created.
void WriteEditorFile(const std::string& path, const std::vector<std::string>& lines, LineBreak lineBreak);

}  // namespace tavix::ide
