// Writes the seed inputs of the fuzz targets from the project's own case files and
// examples: the programs and the compiled opcode texts for the machine, their EVAL
// expressions for the evaluator, the sources and the example files for the compiler.
//
//   make_fuzz_seeds CASES_FOLDER EXAMPLES_FOLDER SEEDS_FOLDER
#include <filesystem>
#include <iostream>
#include <string>

#include "common/FileText.h"
#include "common/LineList.h"
#include "tests/support/CaseFile.h"

namespace {

namespace fs = std::filesystem;
using tavix::test::Case;

constexpr std::string_view kEvalWord = "EVAL ";

class SeedFolder {
 public:
  explicit SeedFolder(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }

  void Write(const std::string& text) { tavix::WriteWholeFile((folder_ / ("seed-" + std::to_string(count_++))).string(), text); }

 private:
  fs::path folder_;
  int count_ = 0;
};

struct Seeds {
  explicit Seeds(const fs::path& folder)
      : machine(folder / "interpreter"), evaluator(folder / "evaluator"), compiler(folder / "compiler") {}

  // An opcode text, and the expression of each of its EVAL lines.
  void AddProgram(const std::string& text) {
    machine.Write(text);
    for (const std::string& line : tavix::SplitLines(text)) {
      if (line.starts_with(kEvalWord)) evaluator.Write(line.substr(kEvalWord.size()));
    }
  }

  SeedFolder machine;
  SeedFolder evaluator;
  SeedFolder compiler;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_fuzz_seeds CASES_FOLDER EXAMPLES_FOLDER SEEDS_FOLDER\n";
    return 2;
  }
  const fs::path cases = argv[1];
  Seeds seeds(argv[3]);
  for (const Case& machineCase : tavix::test::ReadCaseFolder((cases / "vm").string())) {
    if (machineCase.Has("program")) seeds.AddProgram(machineCase.Section("program"));
  }
  for (const Case& compilerCase : tavix::test::ReadCaseFolder((cases / "compiler").string())) {
    if (compilerCase.Has("source")) seeds.compiler.Write(compilerCase.Section("source"));
    if (compilerCase.Has("opcodes")) seeds.AddProgram(compilerCase.Section("opcodes"));
  }
  for (const auto& entry : fs::directory_iterator(argv[2])) seeds.compiler.Write(tavix::ReadWholeFile(entry.path().string()));
  return 0;
}
