// Fuzz target of the compiler: the input is Tavix source as the editor holds it. It goes
// through the import merge, every import line naming the one small library beside this
// file, then the statement split and the compile, which ends with opcode text, a compile
// stop or a tavix::Error; nothing else may come out.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Errors.h"
#include "common/LineList.h"
#include "common/Trim.h"
#include "ide/compiler/BuildPipeline.h"
#include "ide/compiler/Compiler.h"

namespace {

constexpr std::string_view kImportMarker = "#import";

// An import line that names a file names the library instead, so that no other file is read.
void ImportOnlyTheLibrary(std::vector<std::string>& editorLines) {
  for (std::string& line : editorLines) {
    if (line.starts_with(kImportMarker) && !tavix::Trim(std::string_view(line).substr(kImportMarker.size())).empty()) {
      line = std::string(kImportMarker) + " " + TAVIX_FUZZ_IMPORT;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> editorLines =
      tavix::SplitAtLineBreaks(std::string_view(reinterpret_cast<const char*>(data), size));
  ImportOnlyTheLibrary(editorLines);
  try {
    tavix::LineList prepared = tavix::compiler::PrepareLines(tavix::compiler::ImportMerge(editorLines));
    tavix::compiler::Compile(prepared);
  } catch (const tavix::Error&) {
  }
  return 0;
}
