#include "ide/compiler/BuildPipeline.h"

#include <iterator>

#include "common/FileText.h"
#include "common/TextPositions.h"
#include "common/Trim.h"

namespace tavix::compiler {
namespace {

constexpr std::string_view ImportMarker = "#import";

// The file names of the import lines, from the last import line up; an empty name (a
// marker with nothing behind it) keeps its place and reads no file.
std::vector<std::string> ImportNames(const std::vector<std::string>& editorLines) {
  std::vector<std::string> names;
  for (auto line = editorLines.rbegin(); line != editorLines.rend(); ++line) {
    if (!line->starts_with(ImportMarker)) continue;
    std::string name = Trim(*line);
    Delete(name, 1, static_cast<int>(ImportMarker.size()));
    names.push_back(Trim(name));
  }
  return names;
}

}  // namespace

std::string EditorText(const std::vector<std::string>& editorLines) {
  std::string text;
  for (size_t i = 0; i < editorLines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += editorLines[i];
  }
  return text;
}

// The lines that setting a line list from the editor text of lines gives: the same lines,
// less a last empty one, unless some line holds a line break or a NUL byte.
std::vector<std::string> ReadAgain(std::vector<std::string> lines) {
  for (const std::string& line : lines) {
    if (HoldsLineBreakOrNul(line)) return SplitLines(EditorText(lines));
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Each file goes in front as its lines and the empty line of the line break behind them,
// without joining and splitting the editor text again.
std::string ImportMerge(std::vector<std::string>& editorLines) {
  for (const std::string& name : ImportNames(editorLines)) {
    if (name.empty()) continue;
    std::vector<std::string> merged = SplitLines(ReadWholeFile(name));
    merged.emplace_back();
    std::vector<std::string> editor = ReadAgain(std::move(editorLines));
    merged.insert(merged.end(), std::make_move_iterator(editor.begin()), std::make_move_iterator(editor.end()));
    editorLines = std::move(merged);
  }
  return EditorText(editorLines);
}

std::string SplitStatements(std::string_view text) {
  std::string split;
  split.reserve(text.size());
  bool insideQuotes = false;
  for (char c : text) {
    if (c == '"') insideQuotes = !insideQuotes;
    if (c == ';' && !insideQuotes) {
      split += "\r\n";
    } else {
      split += c;
    }
  }
  return split;
}

// The statement split and the split into lines in one walk: a semicolon outside quotes
// breaks the line as CR LF, a lone CR and a lone LF do, a NUL byte ends the text and a break
// at the very end adds no empty line.
LineList PrepareLines(std::string_view mergedText) {
  std::vector<std::string> lines;
  bool insideQuotes = false;
  size_t start = 0;
  size_t at = 0;
  for (; at < mergedText.size(); ++at) {
    char c = mergedText[at];
    if (c == '"') insideQuotes = !insideQuotes;
    if (c == '\0') break;
    if (c == '\r' || c == '\n' || (c == ';' && !insideQuotes)) {
      lines.emplace_back(mergedText.substr(start, at - start));
      if (c == '\r' && at + 1 < mergedText.size() && mergedText[at + 1] == '\n') ++at;
      start = at + 1;
    }
  }
  if (start < at) lines.emplace_back(mergedText.substr(start, at - start));
  return LineList(std::move(lines));
}

}  // namespace tavix::compiler
