// EVAL as the cycle runs it: the substitution of the variables' values, and $0.
#include <fpu_control.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/vm/RaisedError.h"
#include "vm/Instructions.h"
#include "vm/VariableSubstitution.h"

namespace tavix::vm {
namespace {

using test::RaisedError;

// A machine whose variables 0x14 = 16, 0x15 = 2, 0x16 = 9, 0x48 = 5, 0x49 = 7, 0x56 = 3.
class EvalInstruction : public ::testing::Test {
 protected:
  EvalInstruction() : program_(LineList("EVAL 0")), state_(program_, false) {
    state_.Variable(0x14) = 16;
    state_.Variable(0x15) = 2;
    state_.Variable(0x16) = 9;
    state_.Variable(0x48) = 5;
    state_.Variable(0x49) = 7;
    state_.Variable(0x56) = 3;
  }

  // Makes the line the program's only line, the one that the machine runs.
  void Load(const std::string& line) { program_ = Program(LineList(line)); }

  // Runs one EVAL line and gives $0.
  int32_t Run(const std::string& line) {
    Load(line);
    EXPECT_EQ(Evaluate(state_, program_.At(0)), Flow::Next);
    return state_.Variable(0);
  }

  Program program_;
  MachineState state_;
};

TEST_F(EvalInstruction, SubstitutesAndRoundsIntoTheResultRegister) {
  const struct {
    const char* line;
    const char* text;  // the text that the trace shows after "PEvaluate: "
    int32_t result;
  } cases[] = {
      {"EVAL $49+$48", "7+5", 12},
      {"EVAL $56*4", "3*4", 12},
      {"EVAL $49", "7", 7},
      {"EVAL 5", "5", 5},
      {"EVAL ", "", 0},
      {"EVAL 1  +  2", "1+2", 3},
      {"EVAL  \t 2 * 3 \t ", "2*3", 6},
      {"EVAL -$49", "-7", -7},
      {"EVAL 7/2", "7/2", 4},  // halfway goes to the even neighbour
      {"EVAL 5/2", "5/2", 2},
      {"EVAL 0-5/2", "0-5/2", -2},
      {"EVAL 10%3", "10%3", 1},
      {"EVAL 0-7%3", "0-7%3", 2},
      {"EVAL 3<4", "3<4", 0},
      {"EVAL 2147483647+1", "2147483647+1", -2147483647 - 1},
      {"EVAL 4294967301", "4294967301", 5},  // 2^32 + 5: the low 32 bits
      {"EVAL $14?$15*2", "9*2", 18},
      {"EVAL $14?1+$14?$15", "2+9", 11},
      {"EVAL sqrt($14)", "sqrt($14)", 4},  // the token does not begin with "$"
      {"EVAL ($14+1)", "($14+1)", 15},
      {"EVAL pi()*100", "pi()*100", 314},
      {"EVAL (1+2", "(1+2", 0},
      {"EVAL 2*-3", "2*-3", 0},
      {"EVAL $0B+$14", "0+16", 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SubstituteVariables(state_, std::string(c.line).substr(5)), c.text);
    state_.Variable(0) = 12345;
    EXPECT_EQ(Run(c.line), c.result);
  }
}

// A negative value after an operator makes two operators in a row; at the start it negates.
TEST_F(EvalInstruction, NegativeValuesAfterAnOperatorGiveZero) {
  state_.Variable(0x48) = -3;
  EXPECT_EQ(SubstituteVariables(state_, "$49*$48"), "7*-3");
  EXPECT_EQ(Run("EVAL $49*$48"), 0);
  EXPECT_EQ(SubstituteVariables(state_, "$48+$49"), "-3+7");
  EXPECT_EQ(Run("EVAL $48+$49"), 4);
  state_.Variable(0x49) = 100;
  state_.Variable(0x48) = -4;
  EXPECT_EQ(Run("EVAL $49+$48"), 0);
}

// One line run again with other values: what its first run found must not outlive a value
// that turns negative (two operators in a row, or a negation at the start) or grows.
TEST_F(EvalInstruction, ALineRunAgainFollowsItsValues) {
  const struct {
    const char* line;
    int32_t first;  // 0x14
    int32_t second;  // 0x15
    int32_t result;
  } runs[] = {
      {"EVAL $14*2+$15", 16, 2, 34},          {"EVAL $14*2+$15", -3, 2, -4},
      {"EVAL $14*2+$15", 5, -1, 0},           {"EVAL $14*2+$15", 2147483647, 0, -2},
      {"EVAL $14*2+$15", 0, 7, 7},            {"EVAL $15/$14+$14", 3, 1, 3},
      {"EVAL $15/$14+$14", 3, 2, 4},          {"EVAL $15/$14+$14", 1000000, 7, 1000000},
      {"EVAL $15/$14+$14", -2, 1, 0},          {"EVAL $15/$14+$14", 0, 0, 0},
  };
  const char* loaded = "";
  for (const auto& run : runs) {
    SCOPED_TRACE(std::string(run.line) + " with " + std::to_string(run.first) + ", " + std::to_string(run.second));
    if (std::string(loaded) != run.line) Load(loaded = run.line);
    state_.Variable(0x14) = run.first;
    state_.Variable(0x15) = run.second;
    if (run.first == 0 && run.second == 0) {
      EXPECT_EQ(RaisedError([&] { Evaluate(state_, program_.At(0)); }), test::kInvalidOp);  // 0 / 0
      continue;
    }
    EXPECT_EQ(Evaluate(state_, program_.At(0)), Flow::Next);
    EXPECT_EQ(state_.Variable(0), run.result);
  }
}

TEST_F(EvalInstruction, ChangesOnlyTheResultRegister) {
  state_.ValueStack[0] = 44;
  state_.StackPointer = 1;
  state_.CompareFlag = 2;
  std::vector<int32_t> before = state_.Variables;
  EXPECT_EQ(Run("EVAL $14*2"), 32);
  before[0] = 32;
  EXPECT_EQ(state_.Variables, before);
  EXPECT_EQ(state_.ValueStack[0], 44);
  EXPECT_EQ(state_.StackPointer, 1);
  EXPECT_EQ(state_.CompareFlag, 2);

  EXPECT_EQ(Run("EVAL foo(1)"), 0);  // an error in one EVAL does not reach the next
  EXPECT_EQ(Run("EVAL 1+1"), 2);
}

TEST_F(EvalInstruction, TakesAnyNumberOfSeparators) {
  std::string expression = "1";
  for (int i = 0; i < 150; ++i) expression += "+$15";
  EXPECT_EQ(Run("EVAL " + expression), 301);
}

// A library that a program calls may leave the x87 at double precision and rounding toward
// zero; EVAL still computes with 64-bit significands and rounds to nearest.
TEST_F(EvalInstruction, ComputesExtendedAndRoundsToNearestWhateverTheControlWordHeld) {
  fpu_control_t saved;
  _FPU_GETCW(saved);
  const fpu_control_t doubleTowardZero = (saved & ~(_FPU_EXTENDED | _FPU_RC_ZERO)) | _FPU_DOUBLE | _FPU_RC_ZERO;
  _FPU_SETCW(doubleTowardZero);
  EXPECT_EQ(Run("EVAL 7/2"), 4);
  _FPU_SETCW(doubleTowardZero);
  // 100000000 % 0.3 is 0.0999999999985448 with 64-bit significands (0.0999999940395355 with
  // 53): times 10^12 that rounds to 99999999999, of which the low 32 bits are kept.
  EXPECT_EQ(Run("EVAL (100000000%0.3)*1000000000000"), static_cast<int32_t>(99999999999LL - 23 * 4294967296LL));
  _FPU_SETCW(saved);
}

// A library may also unmask the x87 exceptions; a fault is still the unchecked error, not SIGFPE.
TEST_F(EvalInstruction, ReportsFaultsWhenALibraryUnmaskedTheExceptions) {
  fpu_control_t saved;
  _FPU_GETCW(saved);
  const fpu_control_t unmasked = static_cast<fpu_control_t>(saved & ~(_FPU_MASK_IM | _FPU_MASK_ZM | _FPU_MASK_OM));
  const struct {
    const char* line;
    const char* error;
  } cases[] = {{"EVAL 10/0", test::kZeroDivide}, {"EVAL 0/0", test::kInvalidOp}, {"EVAL 10^5000", test::kOverflow}};
  for (const auto& c : cases) {
    _FPU_SETCW(unmasked);
    Load(c.line);
    EXPECT_EQ(RaisedError([&] { Evaluate(state_, program_.At(0)); }), c.error) << c.line;
  }
  _FPU_SETCW(saved);
}

// Stands for a library function that leaves two values on the x87 register stack.
__attribute__((noinline)) void LeaveTwoValuesOnTheFloatStack() { __asm__ volatile("fld1\n\tfld1"); }

// What a library leaves on the x87 register stack does not reach EVAL's arithmetic.
TEST_F(EvalInstruction, StartsWithAnEmptyFloatStack) {
  LeaveTwoValuesOnTheFloatStack();
  EXPECT_EQ(Run("EVAL 1+1"), 2);
}

TEST_F(EvalInstruction, UncheckedErrorsEndTheRun) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"EVAL $14)", "EConvertError: '$14)' is not a valid integer value"},
      {"EVAL 1+$x", "EConvertError: '$x' is not a valid integer value"},
      {"EVAL $14?", "EConvertError: '' is not a valid integer value"},
      {"EVAL $40000", "ERangeError: Range check error"},
      {"EVAL 10/0", test::kZeroDivide},
      {"EVAL 0/0", test::kInvalidOp},
      {"EVAL 10000000000*1000000000", test::kInvalidOp},  // 1E19 does not fit 64 bits
      {"EVAL 1.2.3", "EConvertError: '1.2.3' is not a valid floating point value"},
  };
  for (const auto& c : cases) {
    Load(c.line);
    EXPECT_EQ(RaisedError([&] { Evaluate(state_, program_.At(0)); }), c.error) << c.line;
  }
  EXPECT_EQ(Run("EVAL 1000000000*1000000000"), -1486618624);  // 1E18 fits: its low 32 bits
}

}  // namespace
}  // namespace tavix::vm
