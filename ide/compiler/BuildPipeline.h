// The build pipeline in front of the compiler: the import merge puts the text of every
// file that an "#import" line names in front of the editor text, and the statement split
// puts every statement on a line of its own. Both work on texts, without any window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/LineList.h"

namespace tavix::compiler {

// The editor text of a list of editor lines: the lines joined with CR LF, with no line
// break after the last one.
std::string EditorText(const std::vector<std::string>& editorLines);

// Puts the imported files in front of the editor lines and gives the merged text. The
// import lines are read from the last up before any file is read; the files then stand in
// the order of their lines, each followed by an empty line. editorLines is the editor's own
// list: once a file has been read it holds the merged lines (set from the merged text);
// when no import line names a file it is left untouched and the result is its editor text.
// A relative file name is taken against the current folder; a file that cannot be read
// raises EFOpenError and stops the merge there.
std::string ImportMerge(std::vector<std::string>& editorLines);

// Turns every semicolon outside double quotes into CR LF. The inside-quotes switch starts
// off and runs through the whole text, across line ends; there is no escape for a quote.
std::string SplitStatements(std::string_view text);

// The prepared line list of a merged text: the split text set into a line list.
LineList PrepareLines(std::string_view mergedText);

}  // namespace tavix::compiler
