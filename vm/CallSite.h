// What CALL keeps for its line after the first run: the two names, and for a library that
// the process held before the call (the C library, libm), the handle and the function.
#pragma once

#include <string>

namespace tavix::vm {

struct CallSite {
  std::string library;
  std::string function;
  void* handle = nullptr;   // kept only for a library that was loaded before the call
  void* address = nullptr;  // the function in that library
  bool checked = false;     // whether the library was looked for among the ones held
};

}  // namespace tavix::vm
