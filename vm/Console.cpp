/*
 * Puts C stdio behind the machine's console calls, turning failed writes to the standard output
 * and failed input reads into EInOutError with the errno number. Setup has to run before any
 * output, because setvbuf must come before other operations on the stream.
 */
#include "vm/Console.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "common/Errors.h"

namespace tavix::vm {
namespace {

std::string& TitleStore() {
  static std::string title;
  return title;
}

std::string& ModuleStore() {
  static std::string module;
  return module;
}

[[noreturn]] void RaiseInOut() {
  // Copied first, since building the message could change errno.
  int code = errno;
  Raise("EInOutError", "I/O error " + std::to_string(code));
}

}  // namespace

void Console::Setup(std::string title, std::string module) {
  TitleStore() = std::move(title);
  ModuleStore() = std::move(module);
  // Static because stdout goes on using the buffer after Setup returns.
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

const std::string& Console::Title() { return TitleStore(); }
const std::string& Console::Module() { return ModuleStore(); }

void Console::WriteLine(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fputc('\n', stdout) == EOF) {
    // Clears the sticky error indicator, so a later call starts fresh.
    std::clearerr(stdout);
    RaiseInOut();
  }
}

void Console::Flush() {
  if (std::fflush(stdout) != 0) {
    std::clearerr(stdout);
    RaiseInOut();
  }
}

void Console::WriteError(std::string_view text) {
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

void Console::MessageBox(std::string_view text) {
  std::string line = Title();
  line += ": ";
  line += text;
  line += '\n';
  WriteError(line);
  if (isatty(STDIN_FILENO)) ReadLine();
}

void Console::ReadLine() {
  for (int c = std::getchar(); c != '\n'; c = std::getchar()) {
    // End of input also ends a last line that has no line end.
    if (c == EOF) {
      if (std::ferror(stdin)) {
        std::clearerr(stdin);
        RaiseInOut();
      }
      return;
    }
  }
}

}  // namespace tavix::vm
