// Errors that no instruction or command checks. Each carries the class name that the
// report shows (EConvertError, EStringListError, ...) and its message. They are caught in
// one place per program: the machine's start-up and the IDE's command dispatch.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tavix {

class Error : public std::runtime_error {
 public:
  Error(std::string className, const std::string& message);
  const std::string& ClassName() const { return className_; }
  std::string Message() const { return what(); }

 private:
  std::string className_;
};

[[noreturn]] void Raise(std::string className, const std::string& message);

// The messages that several places raise with the same wording.
[[noreturn]] void RaiseNotAnInteger(std::string_view text);
[[noreturn]] void RaiseListIndex(long long index);
[[noreturn]] void RaiseFileOpen(const std::string& path, const std::string& reason);
[[noreturn]] void RaiseFileCreate(const std::string& path, const std::string& reason);

}  // namespace tavix
