// The 27 opcode words of the opcode text, in the order in which a line is tested.
//
// Opcode text line format: an instruction line begins at its first column with one of
// the test texts below (case-sensitive; a test text that ends with a blank needs that
// blank, one without also matches when other characters follow: EXTRA runs as EXT).
// "removed" characters are taken off the front before the operands are read; for every
// word with operands but STR the rest is then trimmed. Two-operand words split at the
// first blank. A label line is "::" and a name; every other line is ignored.
//
// X(name, test text, removed, operand kind)
#pragma once

#define TAVIX_OPCODES(X)                  \
  X(PUSH, "PUSH", 4, Value)               \
  X(MOV, "MOV ", 4, VariableValue)        \
  X(NEW, "NEW", 0, None)                  \
  X(ADD, "ADD ", 4, VariableValue)        \
  X(SUB, "SUB ", 4, VariableValue)        \
  X(MUL, "MUL ", 4, VariableValue)        \
  X(DIV, "DIV ", 4, VariableValue)        \
  X(MOD, "MOD ", 4, VariableValue)        \
  X(POP1, "POP1", 4, None)                \
  X(POPA, "POPA", 0, None)                \
  X(AND, "AND ", 4, VariableValue)        \
  X(OR, "OR ", 3, VariableValue)          \
  X(XOR, "XOR ", 4, VariableValue)        \
  X(CMP, "CMP ", 4, ValueValue)           \
  X(JMP, "JMP ", 4, Label)                \
  X(JME, "JME ", 4, Label)                \
  X(JMG, "JMG ", 4, Label)                \
  X(PTR2, "PTR2", 4, Variable)            \
  X(STR, "STR \"", 5, StringLiteral)      \
  X(JMS, "JMS ", 4, Label)                \
  X(JMNE, "JMNE ", 4, Label)              \
  X(PTR, "PTR ", 4, Variable)             \
  X(GOTO, "GOTO ", 5, Label)              \
  X(EXT, "EXT", 0, None)                  \
  X(RET, "RET", 0, None)                  \
  X(CALL, "CALL", 5, LibraryCall)         \
  X(EVAL, "EVAL ", 5, Expression)
