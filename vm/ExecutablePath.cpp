#include "vm/ExecutablePath.h"

#include <unistd.h>

#include <climits>

namespace tavix::vm {

std::string ExecutablePath(const std::string& fallback) {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return fallback;
  return std::string(path, static_cast<size_t>(length));
}

std::string ExecutableFolder() {
  std::string path = ExecutablePath();
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace tavix::vm
