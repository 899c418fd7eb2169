// The console virtual machine: loads opcode text from the file named by its first
// argument, or from behind its own image when started without arguments, and runs it.
// Unchecked errors end here, with the report on the standard error output and code 1.
#include <unistd.h>

#include <cctype>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>

#include "common/Errors.h"
#include "common/HexText.h"
#include "vm/Console.h"
#include "vm/Interpreter.h"
#include "vm/Loader.h"
#include "vm/MachineState.h"

namespace {

using namespace tavix;
using namespace tavix::vm;

std::string ExecutablePath(const char* argv0) {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return argv0 ? argv0 : "tavixvm";
  return std::string(path, static_cast<size_t>(length));
}

std::string FileNameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The caption of message boxes: the file name cut before its first ".", every character
// after the first in lower case.
std::string TitleOf(const std::string& fileName) {
  std::string title = fileName.substr(0, fileName.find('.'));
  for (size_t i = 1; i < title.size(); ++i) title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
  return title;
}

void ReportUncheckedError(const Error& error) {
  std::string message = error.Message();
  if (!message.empty() && message.back() != '.') message += '.';
  uint32_t address = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&ExecuteProgram));
  Console::WriteError("Exception " + error.ClassName() + " in module " + Console::Module() + " at " +
                      HexText(address, 8) + ".\n" + message + "\n\n");
}

int Run(int argc, char** argv) {
  std::string executable = ExecutablePath(argc > 0 ? argv[0] : nullptr);
  Console::Setup(TitleOf(FileNameOf(executable)), FileNameOf(executable));
  std::string programFileName = argc > 1 ? argv[1] : "";
  bool tracing = argc > 2 && std::string(argv[2]) == "-d";

  std::string text;
  if (!programFileName.empty()) {
    std::optional<std::string> loaded = LoadProgramFile(programFileName);
    if (!loaded) {
      Console::MessageBox("File " + programFileName + " not exists!");
      return 0;
    }
    text = std::move(*loaded);
  } else {
    text = LoadEmbeddedProgram(executable);
  }
  AppendExtLine(text);
  Program program(std::move(text));
  ExecuteProgram(program, tracing);
  Console::Flush();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // a closed output is an EInOutError, not a silent death
  try {
    return Run(argc, argv);
  } catch (const ProcessExit& exit) {
    std::fflush(stdout);
    return exit.code;
  } catch (const Error& error) {
    ReportUncheckedError(error);
    return 1;
  } catch (const std::bad_alloc&) {
    ReportUncheckedError(Error("EOutOfMemory", "Out of memory"));
    return 1;
  }
}
