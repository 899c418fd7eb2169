// Saving the compiled opcode text as "tovm.txt".
#include "common/FileText.h"
#include "common/LineList.h"
#include "ide/compiler/Compiler.h"

namespace tavix::compiler {

void SaveOpcodeFile(const std::string& opcodeText, const std::string& folder) {
  std::string path = folder.empty() ? std::string("tovm.txt") : folder + "/tovm.txt";
  WriteWholeFile(path, LineList(opcodeText).Text());  // every line followed by CR LF
}

}  // namespace tavix::compiler
