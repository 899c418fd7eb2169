// What only the run can judge of an operand read at load time: a variable's value, the sum
// of an indexed reference, the range of an id, and the raising of a failed reading at the
// moment the instruction reads it.
#pragma once

#include <cstdint>

#include "common/Errors.h"
#include "vm/MachineState.h"

namespace tavix::vm {

[[noreturn]] inline void RaiseFailedReading(const OperandTables& tables, int32_t failure) {
  RaiseNotAnInteger(tables.failures[static_cast<size_t>(failure)]);
}

// An index part or a base part: its number, or its variable's value for a "$" index.
inline int32_t PartValue(MachineState& state, const OperandTables& tables, Operand part) {
  if (part.kind == OperandKind::Number) return part.value;
  if (part.kind == OperandKind::Variable) return state.Variable(part.value);
  RaiseFailedReading(tables, part.value);
}

// base + index in wrapping 32-bit arithmetic; the index is read before the base.
inline int32_t IndexedId(MachineState& state, const OperandTables& tables, int32_t reference) {
  const IndexedReference& parts = tables.indexed[static_cast<size_t>(reference)];
  uint32_t index = static_cast<uint32_t>(PartValue(state, tables, parts.index));
  uint32_t base = static_cast<uint32_t>(PartValue(state, tables, parts.base));
  return static_cast<int32_t>(base + index);
}

// The id that a variable operand names (Variable, Indexed); a failed reading is raised.
// The id is not range-checked here: the access to the variable checks it.
inline int32_t ResolveId(MachineState& state, const OperandTables& tables, Operand operand) {
  if (operand.kind == OperandKind::Variable) return operand.value;
  if (operand.kind == OperandKind::Indexed) return IndexedId(state, tables, operand.value);
  RaiseFailedReading(tables, operand.value);
}

// Whether an operand is a "$" text, which the instructions replace by its value before they
// read any number text.
inline bool IsSubstituted(OperandKind kind) {
  return kind == OperandKind::Variable || kind == OperandKind::Indexed || kind == OperandKind::IndexSum ||
         kind == OperandKind::Failed;
}

// The value of a "$" operand: the variable's value, or for ADD's IndexSum the sum itself.
inline int32_t SubstitutedValue(MachineState& state, const OperandTables& tables, Operand operand) {
  if (operand.kind == OperandKind::Variable) return state.Variable(operand.value);
  if (operand.kind == OperandKind::IndexSum) return IndexedId(state, tables, operand.value);
  return state.Variable(ResolveId(state, tables, operand));
}

// The value of a number operand; a text that is no integer text is raised now.
inline int32_t NumberValue(const OperandTables& tables, Operand operand) {
  if (operand.kind == OperandKind::Number) return operand.value;
  RaiseFailedReading(tables, operand.value);
}

// A value operand read at once, substitution and number alike.
inline int32_t ValueOf(MachineState& state, const OperandTables& tables, Operand operand) {
  if (operand.kind == OperandKind::Number) return operand.value;
  return IsSubstituted(operand.kind) ? SubstitutedValue(state, tables, operand) : NumberValue(tables, operand);
}

// The destination id of MOV, ADD, SUB, MUL, DIV and MOD. A destination that failed the soft
// test shows "Wrong variable ID" and ends the process with exit code 1.
[[noreturn]] void RejectVariableId(MachineState& state);
inline int32_t CheckVariableId(MachineState& state, const OperandTables& tables, Operand operand) {
  if (operand.kind == OperandKind::Rejected) RejectVariableId(state);
  return ResolveId(state, tables, operand);
}

}  // namespace tavix::vm
