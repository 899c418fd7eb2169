// Compiles a program given as its prepared lines, for the compiler's tests.
#pragma once

#include <string>
#include <vector>

#include "ide/compiler/Compiler.h"

namespace tavix::compiler {

inline CompileResult CompileLines(const std::vector<std::string>& lines) {
  LineList prepared;
  for (const std::string& line : lines) prepared.Add(line);
  return Compile(prepared);
}

}  // namespace tavix::compiler
