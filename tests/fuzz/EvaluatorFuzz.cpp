// Fuzz target of the expression evaluator: the input's first line is an expression text.
// It goes through TExpressionParser (both passes, and the postfix pass alone on the text as
// it stands) and through an EVAL line, whose variable references find a few values in the
// variables 0x14 to 0x19, negative and extreme ones among them. Expression errors give 0;
// what the evaluator raises is a tavix::Error; nothing else may come out.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Errors.h"
#include "tests/fuzz/MachineRun.h"
#include "vm/ExpressionParser.h"

namespace {

constexpr std::string_view kVariables =
    "MOV $14 16\nMOV $15 2\nMOV $16 -3\nMOV $17 2147483647\nMOV $18 -2147483648\nMOV $19 0\n";

void EvaluateDirectly(const std::string& expression) {
  try {
    tavix::vm::TExpressionParser parser;
    parser.Evaluate(expression);
  } catch (const tavix::Error&) {
  }
  try {
    tavix::vm::TExpressionParser parser;
    parser.Expression = expression;
    parser.EvaluatePostfix();
  } catch (const tavix::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string expression(input.substr(0, input.find_first_of(std::string_view("\r\n\0", 3))));
  EvaluateDirectly(expression);
  std::string program(kVariables);
  program += "EVAL ";
  program += expression;
  tavix::fuzz::RunProgram(tavix::fuzz::LoadHarmless(program), false, -1);
  return 0;
}
