// The system's linker cache (/etc/ld.so.cache): where the installed run-time libraries lie.
#pragma once

#include <optional>
#include <string>

namespace tavix::vm {

// The path of the installed run-time library "lib" + name + ".so." + major version for the
// machine's own architecture, as the linker cache lists it: the first such entry, which is
// the highest version. Nothing when the cache lists none or cannot be read.
std::optional<std::string> CachedRuntimeLibrary(const std::string& name);

}  // namespace tavix::vm
