// The compiler from Tavix source to opcode text. It knows nothing of windows: it takes the
// prepared line list and gives back the opcode text, the lines of the variable and class
// lists, or the message of a compile stop. Unchecked errors (a malformed number) are thrown
// as tavix::Error and reach the caller.
#pragma once

#include <string>
#include <vector>

#include "common/LineList.h"

namespace tavix::compiler {

struct CompileResult {
  bool stopped = false;                   // a compile stop: nothing is to be saved or shown
  std::string stopMessage;                // the text of the stop's message box
  std::string opcodeText;                 // OpcodeText: begins with CR LF, no line break after the last line
  std::vector<std::string> variableList;  // the lines of the "Variables" list
  std::vector<std::string> classList;     // the lines of the "Classes" list
};

// Compiles the prepared line list, which the class, object, inherit, until and if rules
// rewrite as they go.
CompileResult Compile(LineList& preparedLines);

// Saves the opcode text as "tovm.txt" in folder, every line followed by CR LF (so the file
// begins with CR LF and has no bytes when nothing was emitted). EFCreateError on failure.
void SaveOpcodeFile(const std::string& opcodeText, const std::string& folder);

}  // namespace tavix::compiler
