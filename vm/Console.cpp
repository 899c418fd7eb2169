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
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

void Console::MessageBox(std::string_view text) {
  std::string line = Title();
  line += ": ";
  line += text;
  line += '\n';
  Flush();
  WriteError(line);
  if (isatty(STDIN_FILENO)) ReadLine();
}

// Byte by byte from the descriptor: a buffered read would take more than the line from a
// pipe, and the rest of the input would be lost to the next reader.
void Console::ReadLine() {
  char c = 0;
  while (c != '\n') {
    ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n == 0) return;
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseInOut();
    }
  }
}

}  // namespace tavix::vm
