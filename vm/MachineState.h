// The state of one run of the machine.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vm/CallSite.h"
#include "vm/EvalSite.h"
#include "vm/ExpressionParser.h"
#include "vm/Program.h"

namespace tavix::vm {

inline constexpr int32_t kVariableCount = 262144;
inline constexpr int32_t kValueStackSize = 1024;
inline constexpr int32_t kStringSlotLimit = 16384;
inline constexpr int32_t kFirstAllocatedId = 21;

// How the cycle goes on after an instruction.
enum class Flow { Next, EndRun };

// Ends the process at once with an exit code (after a message box that says so).
struct ProcessExit {
  int code;
};

[[noreturn]] void RaiseRangeError();

struct MachineState {
  explicit MachineState(Program& program, bool tracing);

  // The variable with an id; ERangeError "Range check error" outside 0 .. 262143.
  int32_t& Variable(int32_t id) {
    if (static_cast<uint32_t>(id) >= static_cast<uint32_t>(kVariableCount)) RaiseRangeError();
    return Variables[static_cast<size_t>(id)];
  }

  // Writes a trace line when tracing is on. Callers that build the text test Tracing
  // first, so that a run without the trace builds none.
  void TraceLine(std::string_view text) const;

  // The line being run, as the trace and the messages show it.
  std::string_view CurrentLine() const { return ProgramLines.Line(ProgramCounter); }

  std::vector<int32_t> Variables;  // one block in id order, at a fixed address for the run
  std::array<int32_t, kValueStackSize> ValueStack{};
  int32_t StackPointer = 0;
  std::vector<std::string> StringSlots;  // capacity fixed up front, so each text stays at its address
  int32_t StringSlotCount = 0;
  int32_t CompareFlag = 0;
  std::vector<int32_t> ReturnPoints;  // line indices of GOTOs, most recent last
  int32_t ProgramCounter = 0;
  int32_t AllocatedIdCount = kFirstAllocatedId;
  Program& ProgramLines;
  bool Tracing;
  // The evaluator of EVAL; its function table is built once per run, the rest of its state
  // is set afresh by every evaluation.
  TExpressionParser Evaluator;
  std::vector<CallSite> CallSites;  // one for each CALL line that has run
  std::vector<EvalSite> EvalSites;  // one for each EVAL line that has run
};

}  // namespace tavix::vm
