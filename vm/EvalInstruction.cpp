// EVAL: the expression with the variables' values put in, evaluated in floating point by
// the run's evaluator; the value rounded to an integer goes into $0.
#include "vm/ExpressionParser.h"
#include "vm/FloatingPoint.h"
#include "vm/Instructions.h"
#include "vm/Operands.h"
#include "vm/VariableSubstitution.h"

namespace tavix::vm {

// An expression error gives 0 without a message; the value rounds halfway to even, and its
// low 32 bits are kept (EInvalidOp beyond 64 bits).
Flow Evaluate(MachineState& state, Instruction& instruction) {
  if (instruction.Target() < 0) {
    state.EvalSites.emplace_back(OperandText(state.CurrentLine(), Opcode::EVAL));
    instruction.Target() = static_cast<int32_t>(state.EvalSites.size() - 1);
  }
  EvalSite& site = state.EvalSites[static_cast<size_t>(instruction.Target())];
  site.ReadValues(state);
  if (state.Tracing) state.TraceLine("PEvaluate: " + site.Text());
  const long double value = site.Evaluate(state.Evaluator);
  state.Variable(0) = Low32(RoundToInt64(value));
  return Flow::Next;
}

}  // namespace tavix::vm
