// Saving the compiled opcode text as "tovm.txt".
#include <string_view>

#include "common/FileText.h"
#include "common/LineList.h"
#include "ide/compiler/Compiler.h"

namespace tavix::compiler {
namespace {

// Whether every line break of the text is CR LF and it holds no NUL byte, so that read as a
// line list and written again it comes back as it stands, with one CR LF behind the last line.
bool KeepsItsLines(std::string_view text) {
  for (size_t at = 0; at < text.size(); ++at) {
    char c = text[at];
    if (c == '\0' || c == '\n') return false;
    if (c == '\r') {
      if (at + 1 >= text.size() || text[at + 1] != '\n') return false;
      ++at;
    }
  }
  return true;
}

}  // namespace

// Every line followed by CR LF: the text as it stands when its lines need no change.
void SaveOpcodeFile(const std::string& opcodeText, const std::string& folder) {
  std::string path = folder.empty() ? std::string("tovm.txt") : folder + "/tovm.txt";
  if (!KeepsItsLines(opcodeText)) {
    WriteWholeFile(path, LineList(opcodeText).Text());
    return;
  }
  bool ended = opcodeText.empty() || opcodeText.ends_with("\r\n");
  WriteWholeFile(path, {std::string_view(opcodeText), ended ? std::string_view() : std::string_view("\r\n")});
}

}  // namespace tavix::compiler
