// EVAL: recognised and dispatched; the expression evaluator follows in a later step.
#include "vm/Instructions.h"

namespace tavix::vm {

Flow Evaluate(MachineState&) { return Flow::Next; }

}  // namespace tavix::vm
