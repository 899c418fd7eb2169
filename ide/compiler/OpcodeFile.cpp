// Saving the compiled opcode text as "tovm.txt".
#include <cerrno>
#include <cstring>
#include <fstream>

#include "common/Errors.h"
#include "common/LineList.h"
#include "ide/compiler/Compiler.h"

namespace tavix::compiler {

void SaveOpcodeFile(const std::string& opcodeText, const std::string& folder) {
  std::string path = folder.empty() ? std::string("tovm.txt") : folder + "/tovm.txt";
  LineList lines(opcodeText);  // every line is written followed by CR LF
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) RaiseFileCreate(path, std::strerror(errno));
  std::string bytes = lines.Text();
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) RaiseFileCreate(path, std::strerror(errno));
}

}  // namespace tavix::compiler
