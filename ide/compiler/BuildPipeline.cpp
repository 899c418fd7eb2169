#include "ide/compiler/BuildPipeline.h"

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

std::string ImportMerge(std::vector<std::string>& editorLines) {
  for (const std::string& name : ImportNames(editorLines)) {
    if (name.empty()) continue;
    std::string fileText = LineList(ReadWholeFile(name)).Text();
    editorLines = SplitLines(fileText + "\r\n" + EditorText(editorLines));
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

LineList PrepareLines(std::string_view mergedText) { return LineList(SplitStatements(mergedText)); }

}  // namespace tavix::compiler
