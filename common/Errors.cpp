/*
 * Gives the program one exception type and one throw: each helper with fixed wording builds its
 * message and hands it to Raise, so a single handler for Error receives all of them.
 */
#include "common/Errors.h"

#include <utility>

namespace tavix {

Error::Error(std::string className, const std::string& message)
    : std::runtime_error(message), className_(std::move(className)) {}

void Raise(std::string className, const std::string& message) {
  throw Error(std::move(className), message);
}

void RaiseNotAnInteger(std::string_view text) {
  Raise("EConvertError", "'" + std::string(text) + "' is not a valid integer value");
}

// An int index widens to long long without loss, so -1 is reported as "List index out of bounds
// (-1)".
void RaiseListIndex(long long index) {
  Raise("EStringListError", "List index out of bounds (" + std::to_string(index) + ")");
}

void RaiseFileOpen(const std::string& path, const std::string& reason) {
  Raise("EFOpenError", "Cannot open file \"" + path + "\". " + reason);
}

void RaiseFileCreate(const std::string& path, const std::string& reason) {
  Raise("EFCreateError", "Cannot create file \"" + path + "\". " + reason);
}

}  // namespace tavix
