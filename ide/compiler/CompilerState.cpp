#include "ide/compiler/CompilerState.h"

namespace tavix::compiler {

void CompilerState::Emit(std::string_view piece) {
  OpcodeText += "\r\n";
  OpcodeText += piece;
}

void CompilerState::Stop(std::string message) const { throw CompileStop{std::move(message)}; }

void CompilerState::StopAtLine(std::string_view text) const {
  Stop(std::to_string(LineIndex) + ": " + std::string(text));
}

void CompilerState::ReserveIds(int64_t count) const {
  if (int64_t{VarCount} + count > kVariableSlots) StopAtLine("Too many variables!");
}

void CompilerState::DeclareVariable(std::string name) {
  ReserveIds(1);
  VarNames.Set(VarCount, std::move(name));
  ++VarCount;
}

}  // namespace tavix::compiler
