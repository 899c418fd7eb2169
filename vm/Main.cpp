// The console virtual machine: loads opcode text from the file named by its first
// argument, or from behind its own image when started without arguments, and runs it.
// Unchecked errors end here, with the report on the standard error output and code 1.
#include <cctype>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "common/HexText.h"
#include "vm/Console.h"
#include "vm/ExecutablePath.h"
#include "vm/Interpreter.h"
#include "vm/Loader.h"
#include "vm/MachineState.h"

namespace {

using namespace tavix;
using namespace tavix::vm;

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

void WriteReport(const Error& error) {
  std::string message = error.Message();
  if (!message.empty() && message.back() != '.') message += '.';
  uint32_t address = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&ExecuteProgram));
  Console::WriteError("Exception " + error.ClassName() + " in module " + Console::Module() + " at " +
                      HexText(address, 8) + ".\n" + message + "\n\n");
}

// Ends the process: the pending standard output first, then the report of error, if any.
// Output that cannot be written is the error that ends the run instead, with code 1: its
// write came before whatever else ended the run.
int End(int exitCode, const Error* error) {
  try {
    Console::Flush();
  } catch (const Error& lostOutput) {
    WriteReport(lostOutput);
    return 1;
  }
  if (error == nullptr) return exitCode;
  WriteReport(*error);
  return 1;
}

// The arguments after the program name, less the empty ones: the command line that the
// machine was made for cannot give an empty argument, so "" never stands in for the file.
std::vector<std::string> ArgumentsOf(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] != '\0') arguments.emplace_back(argv[i]);
  }
  return arguments;
}

int Run(int argc, char** argv) {
  std::string executable = ExecutablePath(argc > 0 ? argv[0] : "tavixvm");
  Console::Setup(TitleOf(FileNameOf(executable)), FileNameOf(executable));
  std::vector<std::string> arguments = ArgumentsOf(argc, argv);
  std::string programFileName = arguments.size() > 0 ? arguments[0] : "";
  bool tracing = arguments.size() > 1 && arguments[1] == "-d";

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
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // a closed output is an EInOutError, not a silent death
  try {
    return End(Run(argc, argv), nullptr);
  } catch (const ProcessExit& exit) {
    return End(exit.code, nullptr);
  } catch (const Error& error) {
    return End(1, &error);
  } catch (const std::bad_alloc&) {
    const Error outOfMemory("EOutOfMemory", "Out of memory");
    return End(1, &outOfMemory);
  }
}
