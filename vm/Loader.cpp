#include "vm/Loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "common/Errors.h"

namespace tavix::vm {
namespace {

std::string FullPath(const std::string& path) {
  if (path.starts_with('/')) return path;
  char cwd[PATH_MAX];
  if (getcwd(cwd, sizeof cwd) == nullptr) return path;
  return std::string(cwd) + "/" + path;
}

// Reads a whole file into memory in one piece.
std::string ReadWholeFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RaiseFileOpen(FullPath(path), std::strerror(errno));
  std::string bytes;
  struct stat info {};
  if (fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[1 << 16];
  while (true) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      int code = errno;
      close(fd);
      RaiseFileOpen(FullPath(path), std::strerror(code));
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return bytes;
}

}  // namespace

std::optional<LineList> LoadProgramFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return std::nullopt;
  return LineList(ReadWholeFile(path));
}

LineList LoadEmbeddedProgram(const std::string& executablePath) {
  std::string bytes = ReadWholeFile(executablePath);
  if (static_cast<long long>(bytes.size()) <= EmbeddedProgramOffset) return LineList();
  return LineList(std::string_view(bytes).substr(static_cast<size_t>(EmbeddedProgramOffset)));
}

void AppendExtLine(LineList& lines) {
  lines.Add(std::string());
  lines.Add("EXT");
}

}  // namespace tavix::vm
