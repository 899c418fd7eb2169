// The decoded form of one program line: what the loader reads from the line once, so that
// running the line reads no text. The line text itself stays beside it for the trace and
// the messages.
#pragma once

#include <cstdint>

#include "vm/Opcode.h"

namespace tavix::vm {

// How an operand text was read at load time. Readings that can fail keep their outcome,
// and the instruction raises it at the moment it would have read the text.
enum class OperandKind : uint8_t {
  None,       // the instruction takes no such operand
  Number,     // the value itself (for ADD's "$" source without "?": the id it names)
  Variable,   // variable id value: that variable, or its value where a value is wanted
  Indexed,    // indexed reference value of the program's table: base + index names the variable
  IndexSum,   // ADD's "$" source with "?": base + index is the value itself
  Failed,     // a "$" operand or a variable operand that is no integer text: failure value
  NotNumber,  // a number operand that is no integer text: failure value
  Rejected,   // the instruction's soft test failed on the text: its own message when it runs
};

struct Operand {
  OperandKind kind = OperandKind::None;
  int32_t value = 0;
};

// The parts of an indexed reference: index (Number, Variable or Failed) and base (Number or
// Failed). The index is read before the base.
struct IndexedReference {
  Operand index;
  Operand base;
};

// Twelve bytes per line.
struct Instruction {
  Opcode opcode = Opcode::None;
  OperandKind firstKind = OperandKind::None;
  OperandKind secondKind = OperandKind::None;
  bool emptied = false;  // a NEW line that has run: its text is empty now
  // An ignored line: first is the last line of the run of ignored lines that it begins,
  // which a run without the trace passes over at once. A jump: bit f of first is set when
  // it jumps at compare flag f.
  int32_t first = 0;
  int32_t second = 0;

  Operand First() const { return {firstKind, first}; }
  Operand Second() const { return {secondKind, second}; }
  // Jumps and GOTO: the first line equal to the label, or -1. CALL and EVAL: their site in
  // the run's tables once the line has run, -1 before. Kept where a second operand would be.
  int32_t& Target() { return second; }
  int32_t Target() const { return second; }
};
static_assert(sizeof(Instruction) == 12, "a record is twelve bytes, the load's memory a line rests on it");

}  // namespace tavix::vm
