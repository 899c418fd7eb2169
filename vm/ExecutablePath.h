// Where the running machine's executable file lies.
#pragma once

#include <string>

namespace tavix::vm {

// The full path of the running executable, or fallback when the system cannot tell.
std::string ExecutablePath(const std::string& fallback = "");

// The folder of the running executable with a trailing "/", or empty when unknown.
std::string ExecutableFolder();

}  // namespace tavix::vm
