// A 32-bit shared library that tavixvm's CALL loads in the tests: functions that report
// where the machine's call left the stack, that pick one of the ten arguments, that give
// a fixed value, that count their calls in the library's own state, and ones that
// overflow the stack, divide by zero or run an undefined instruction.
#include <cstdint>

namespace {

// The stack position of a call: the address of the first argument, just above the return
// address (the canonical frame address of the caller's call).
int32_t PositionOf(void* frameAddress) { return static_cast<int32_t>(reinterpret_cast<uintptr_t>(frameAddress)); }

int32_t callCount = 0;

}  // namespace

extern "C" {

// Removes its three arguments itself on return, as the operating system's functions do.
__attribute__((stdcall)) int32_t StackPositionStdcall(int32_t, int32_t, int32_t) {
  return PositionOf(__builtin_dwarf_cfa());
}

// Leaves its two arguments for the caller to remove, as C functions do.
int32_t StackPositionCdecl(int32_t, int32_t) { return PositionOf(__builtin_dwarf_cfa()); }

// The argument at position which (0 is which itself, 1 to 9 the others).
int32_t PickArgument(int32_t which, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                     int32_t a7, int32_t a8, int32_t a9) {
  const int32_t all[] = {which, a1, a2, a3, a4, a5, a6, a7, a8, a9};
  return which >= 0 && which < 10 ? all[which] : -1;
}

// A fixed value, for finding the library under another name.
int32_t answer() { return 42; }

// The number of calls since the library was loaded.
int32_t CountCalls() { return ++callCount; }

// Recurses until the stack runs out (a negative depth is never passed).
int32_t OverflowTheStack(int32_t depth) {
  if (depth < 0) return 0;
  volatile char frame[256];
  frame[0] = static_cast<char>(depth);
  return OverflowTheStack(depth + 1) + frame[0];
}

// An integer division that the processor faults on when divisor is 0.
int32_t Divide(int32_t dividend, int32_t divisor) {
  volatile int32_t d = divisor;
  return dividend / d;
}

// An instruction that the processor does not know.
int32_t UndefinedInstruction() { __builtin_trap(); }

}
