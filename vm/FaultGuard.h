// Runs code that may touch memory the process cannot access (a read through a program's
// address, a library function) so that a fault ends the run with EAccessViolation instead
// of a signal.
#pragma once

#include <cstdint>
#include <optional>

namespace tavix::vm {

struct MemoryFault {
  uint32_t address;
  bool write;
  bool hasAddress = true;  // false for a fault that touches no memory (a division, an undefined instruction, abort)
};

// Runs body(context); a SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT inside it returns the fault
// instead.
std::optional<MemoryFault> RunGuarded(void (*body)(void*), void* context);

// RunGuarded for a callable; it must not throw and its locals need no destructors.
template <typename Body>
std::optional<MemoryFault> Guarded(Body& body) {
  return RunGuarded([](void* context) { (*static_cast<Body*>(context))(); }, &body);
}

// EAccessViolation "Access violation. Read of address XXXXXXXX" (or "Write of address"), or
// "Access violation" alone for a fault that names no address.
[[noreturn]] void RaiseAccessViolation(const MemoryFault& fault);

}  // namespace tavix::vm
