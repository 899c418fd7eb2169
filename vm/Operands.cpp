#include "vm/Operands.h"

#include "common/IntegerText.h"
#include "common/Trim.h"

namespace tavix::vm {
namespace {

Operand Fail(OperandKind kind, std::string_view text, OperandTables& tables) {
  tables.failures.emplace_back(text);
  return {kind, static_cast<int32_t>(tables.failures.size() - 1)};
}

// An integer text as a number, or the failed reading.
Operand ReadNumber(std::string_view text, OperandKind failure, OperandTables& tables) {
  std::optional<int32_t> value = TryReadInteger(text);
  if (!value) return Fail(failure, text, tables);
  return {OperandKind::Number, *value};
}

// ADD's source: a "$" text gives the id that it names, not that variable's value.
Operand ReadAddSource(std::string_view text, OperandTables& tables) {
  if (!text.starts_with('$')) return ReadNumber(text, OperandKind::NotNumber, tables);
  Operand reference = ReadReference(text, tables);
  if (reference.kind == OperandKind::Variable) reference.kind = OperandKind::Number;
  if (reference.kind == OperandKind::Indexed) reference.kind = OperandKind::IndexSum;
  return reference;
}

// The destinations of MOV, ADD, SUB, MUL, DIV and MOD pass the soft test first.
Operand ReadCheckedDestination(std::string_view text, OperandTables& tables) {
  if (!IsNumberOrIndexed(text)) return {OperandKind::Rejected, 0};
  return ReadReference(text, tables);
}

// The compare flags (0 equal, 1 greater, 2 smaller) at which a jump jumps, one bit each.
int32_t JumpFlags(Opcode opcode) {
  switch (opcode) {
    case Opcode::JME: return 0b001;
    case Opcode::JMG: return 0b010;
    case Opcode::JMS: return 0b100;
    case Opcode::JMNE: return 0b110;
    default: return 0b111;
  }
}

// The source of MOV (after its soft test), of ADD, and of the rest of the family.
Operand ReadSource(Opcode opcode, std::string_view text, OperandTables& tables) {
  if (opcode == Opcode::ADD) return ReadAddSource(text, tables);
  if (opcode == Opcode::MOV && !IsNumberOrIndexed(text)) return {OperandKind::Rejected, 0};
  return ReadValue(text, tables);
}

}  // namespace

std::string_view OperandText(std::string_view line, Opcode opcode) {
  size_t removed = static_cast<size_t>(RemovedCharacters(opcode));
  return TrimView(line.substr(removed < line.size() ? removed : line.size()));
}

OperandPair SplitOperands(std::string_view text) {
  size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return {text.substr(0, 0), text.substr(text.empty() ? 0 : 1)};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

bool IsNumberOrIndexed(std::string_view text) {
  return IsIntegerText(text) || text.find('?') != std::string_view::npos;
}

Operand ReadReference(std::string_view text, OperandTables& tables) {
  size_t mark = text.find('?');
  if (mark == std::string_view::npos) {
    Operand id = ReadNumber(text, OperandKind::Failed, tables);
    if (id.kind == OperandKind::Number) id.kind = OperandKind::Variable;
    return id;
  }
  std::string_view indexText = text.substr(mark + 1);
  IndexedReference reference;
  reference.index = ReadNumber(indexText, OperandKind::Failed, tables);
  if (indexText.starts_with('$') && reference.index.kind == OperandKind::Number) {
    reference.index.kind = OperandKind::Variable;
  }
  reference.base = ReadNumber(text.substr(0, mark), OperandKind::Failed, tables);
  tables.indexed.push_back(reference);
  return {OperandKind::Indexed, static_cast<int32_t>(tables.indexed.size() - 1)};
}

Operand ReadValue(std::string_view text, OperandTables& tables) {
  if (text.starts_with('$')) return ReadReference(text, tables);
  return ReadNumber(text, OperandKind::NotNumber, tables);
}

Instruction DecodeLine(std::string_view line, Opcode opcode, OperandTables& tables) {
  Instruction instruction;
  instruction.opcode = opcode;
  auto set = [&instruction](Operand first, Operand second) {
    instruction.firstKind = first.kind;
    instruction.first = first.value;
    instruction.secondKind = second.kind;
    instruction.second = second.value;
  };
  switch (opcode) {
    case Opcode::PUSH: {
      std::string_view operand = OperandText(line, opcode);
      set(IsNumberOrIndexed(operand) ? ReadValue(operand, tables) : Operand{OperandKind::Rejected, 0}, {});
      break;
    }
    case Opcode::MOV:
    case Opcode::ADD:
    case Opcode::SUB:
    case Opcode::MUL:
    case Opcode::DIV:
    case Opcode::MOD:
    case Opcode::AND:
    case Opcode::OR:
    case Opcode::XOR: {
      OperandPair operands = SplitOperands(OperandText(line, opcode));
      Operand source = ReadSource(opcode, operands.second, tables);
      const bool checked = opcode != Opcode::AND && opcode != Opcode::OR && opcode != Opcode::XOR;
      set(checked ? ReadCheckedDestination(operands.first, tables) : ReadReference(operands.first, tables), source);
      break;
    }
    case Opcode::CMP: {
      OperandPair operands = SplitOperands(OperandText(line, opcode));
      Operand second = ReadValue(operands.second, tables);
      set(ReadValue(operands.first, tables), second);
      break;
    }
    case Opcode::PTR:
    case Opcode::PTR2: set(ReadReference(OperandText(line, opcode), tables), {}); break;
    case Opcode::JMP:
    case Opcode::JME:
    case Opcode::JMG:
    case Opcode::JMS:
    case Opcode::JMNE:
      instruction.first = JumpFlags(opcode);
      instruction.Target() = -1;
      break;
    case Opcode::GOTO:
    case Opcode::CALL:
    case Opcode::EVAL: instruction.Target() = -1; break;
    case Opcode::None:
    case Opcode::NEW:
    case Opcode::POP1:
    case Opcode::POPA:
    case Opcode::STR:
    case Opcode::EXT:
    case Opcode::RET:
    case Opcode::End: break;
  }
  return instruction;
}

}  // namespace tavix::vm
