// The two routines of the machine that are written in i386 assembly (Native.S): compiled
// code can neither call a function with a stack that it does not know, nor read through
// an arbitrary address without the sanitizers looking at it.
#pragma once

#include <cstdint>

extern "C" {

// Calls function with arguments[0] to arguments[9] as ten 32-bit arguments, arguments[0]
// first, and gives its 32-bit result. The processor stack is as it was afterwards, whether
// the function removed its arguments (stdcall) or not (cdecl).
int32_t TavixCallWithTenArguments(void* function, const int32_t* arguments);

// The 32-bit word at address; faults when the process cannot read it.
int32_t TavixReadWord(uint32_t address);

}
