// STR, PTR and PTR2: the real addresses of string literals and variables that a program
// keeps, passes to library functions and reads through.
#include "common/HexText.h"
#include "common/TextPositions.h"
#include "vm/Console.h"
#include "vm/FaultGuard.h"
#include "vm/Instructions.h"
#include "vm/Native.h"
#include "vm/OperandValues.h"

namespace tavix::vm {
namespace {

// The address as the 32-bit value that the program holds.
int32_t AddressValue(const void* address) {
  return static_cast<int32_t>(reinterpret_cast<uintptr_t>(address));
}

}  // namespace

// Keeps the literal, zero-terminated, at one address for the rest of the run; $0 := that
// address, or 0 for the empty text. All slots in use end the run.
Flow StoreString(MachineState& state) {
  std::string text = CopyFrom(state.CurrentLine(), RemovedCharacters(Opcode::STR) + 1);
  if (!text.empty()) text.pop_back();  // the closing double quote, whatever it is
  if (state.StringSlotCount >= kStringSlotLimit) {
    Console::MessageBox(std::to_string(state.ProgramCounter) + ": Too many strings!");
    return Flow::EndRun;
  }
  // The slots' room is reserved up front, so a stored text never moves.
  const std::string& stored = state.StringSlots.emplace_back(std::move(text));
  ++state.StringSlotCount;
  state.Variable(0) = stored.empty() ? 0 : AddressValue(stored.c_str());
  return Flow::Next;
}

// $0 := the address of a variable in the one block of variables.
Flow AddressOf(MachineState& state, const Instruction& instruction) {
  int32_t id = ResolveId(state, state.ProgramLines.Tables(), instruction.First());
  int32_t address = AddressValue(&state.Variable(id));
  state.Variable(0) = address;
  if (state.Tracing) state.TraceLine(std::to_string(id) + " addr is: 0x" + HexText(static_cast<uint32_t>(address), 2));
  return Flow::Next;
}

// Writes the address that a variable holds to the standard output, in every run, and
// reads the 32-bit word there into $0; an unreadable address is an access violation.
Flow ReadAddress(MachineState& state, const Instruction& instruction) {
  int32_t address = state.Variable(ResolveId(state, state.ProgramLines.Tables(), instruction.First()));
  Console::WriteLine(std::to_string(address));
  int32_t word = 0;
  auto read = [&] { word = TavixReadWord(static_cast<uint32_t>(address)); };
  if (Guarded(read)) RaiseAccessViolation({static_cast<uint32_t>(address), false});
  state.Variable(0) = word;
  return Flow::Next;
}

}  // namespace tavix::vm
