// ADD, SUB, MUL, DIV, MOD, AND, OR and XOR: destination := destination op source.
#include <climits>

#include "common/Errors.h"
#include "common/IntegerText.h"
#include "vm/Instructions.h"
#include "vm/Operands.h"

namespace tavix::vm {
namespace {

// What $0 holds after the instruction.
enum class ResultRegister { NewValue, OldValue, Unchanged };

struct ArithmeticRule {
  bool sourceFirst;         // the source is read before the destination is resolved
  bool checkedDestination;  // the destination goes through the Wrong variable ID check
  ResultRegister result;
  const char* traceWords;
};

// How each instruction of the family reads its operands, sets $0 and traces.
ArithmeticRule RuleOf(Opcode opcode) {
  switch (opcode) {
    case Opcode::ADD: return {true, true, ResultRegister::NewValue, "ADD result of var: "};
    case Opcode::SUB: return {true, true, ResultRegister::NewValue, "SUB result of var: "};
    case Opcode::MUL: return {false, true, ResultRegister::NewValue, "MUL result of var: "};
    case Opcode::DIV: return {false, true, ResultRegister::NewValue, "DIV result of var: "};
    case Opcode::MOD: return {false, true, ResultRegister::OldValue, "MODULO result of var: "};
    case Opcode::AND: return {true, false, ResultRegister::Unchanged, "AND result of var: "};
    case Opcode::OR: return {true, false, ResultRegister::Unchanged, "OR result of var: "};
    default: return {true, false, ResultRegister::Unchanged, "XOR result of var: "};
  }
}

// Division by 0 and the one quotient that does not fit 32 bits are unchecked errors.
void CheckDivision(int32_t dividend, int32_t divisor) {
  if (divisor == 0) Raise("EDivByZero", "Division by zero");
  if (dividend == INT32_MIN && divisor == -1) Raise("EIntOverflow", "Integer overflow");
}

// The new destination value; addition, subtraction and multiplication wrap modulo 2^32.
int32_t Combine(Opcode opcode, int32_t destination, int32_t source) {
  uint32_t d = static_cast<uint32_t>(destination);
  uint32_t s = static_cast<uint32_t>(source);
  switch (opcode) {
    case Opcode::ADD: return static_cast<int32_t>(d + s);
    case Opcode::SUB: return static_cast<int32_t>(d - s);
    case Opcode::MUL: return static_cast<int32_t>(d * s);
    case Opcode::DIV: CheckDivision(destination, source); return destination / source;
    case Opcode::MOD: CheckDivision(destination, source); return destination % source;
    case Opcode::AND: return static_cast<int32_t>(d & s);
    case Opcode::OR: return static_cast<int32_t>(d | s);
    default: return static_cast<int32_t>(d ^ s);
  }
}

}  // namespace

// Runs one instruction of the family. A "$" source gives ADD the id it names and the
// others that variable's value; the destination is resolved once, before anything changes.
Flow Arithmetic(MachineState& state, Opcode opcode) {
  const ArithmeticRule rule = RuleOf(opcode);
  OperandPair operands = SplitOperands(OperandText(state.CurrentLine, opcode));
  const std::string& destinationText = operands.first;
  std::string source = operands.second;
  if (opcode == Opcode::ADD && source.starts_with('$')) {
    source = std::to_string(ResolveOperandIndex(state, source));
  } else {
    source = SubstituteValue(state, source);
  }
  auto resolveDestination = [&] {
    return rule.checkedDestination ? CheckVariableId(state, destinationText)
                                   : ResolveOperandIndex(state, destinationText);
  };
  int32_t destinationId = 0;
  int32_t value = 0;
  if (rule.sourceFirst) {
    value = ReadInteger(source);
    destinationId = resolveDestination();
  } else {
    destinationId = resolveDestination();
    if (rule.result == ResultRegister::OldValue) state.Variable(0) = state.Variable(destinationId);
    value = ReadInteger(source);
  }
  int32_t& destination = state.Variable(destinationId);
  destination = Combine(opcode, destination, value);
  if (rule.result == ResultRegister::NewValue) state.Variable(0) = destination;
  if (state.Tracing) state.TraceLine(rule.traceWords + destinationText + " is " + std::to_string(destination));
  return Flow::Next;
}

}  // namespace tavix::vm
