#include "common/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "common/Errors.h"

namespace tavix {

std::string FullPath(const std::string& path) {
  std::string full = path;
  char cwd[PATH_MAX];
  if (!path.starts_with('/') && getcwd(cwd, sizeof cwd) != nullptr) full = std::string(cwd) + "/" + path;
  // Works on the text of the path only and follows no symbolic links: "/a/b/../c" becomes "/a/c".
  return std::filesystem::path(full).lexically_normal().string();
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string ReadWholeFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RaiseFileOpen(FullPath(path), std::strerror(errno));
  std::string bytes;
  struct stat info {};
  // The size only saves reallocations; the loop below reads until read returns 0, so a wrong or
  // missing size does no harm.
  if (fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[1 << 16];
  while (true) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      // close may overwrite errno, so the code is kept before it.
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

void WriteWholeFile(const std::string& path, const std::string& bytes) { WriteWholeFile(path, {std::string_view(bytes)}); }

void WriteWholeFile(const std::string& path, std::initializer_list<std::string_view> pieces) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) RaiseFileCreate(FullPath(path), std::strerror(errno));
  for (std::string_view bytes : pieces) {
    size_t written = 0;
    while (written < bytes.size()) {
      ssize_t put = write(fd, bytes.data() + written, bytes.size() - written);
      if (put < 0) {
        if (errno == EINTR) continue;
        int code = errno;
        close(fd);
        RaiseFileCreate(FullPath(path), std::strerror(code));
      }
      written += static_cast<size_t>(put);
    }
  }
  if (close(fd) != 0) RaiseFileCreate(FullPath(path), std::strerror(errno));
}

}  // namespace tavix
