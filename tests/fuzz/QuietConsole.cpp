// The machine's console for the fuzz targets, linked in place of vm/Console.cpp: output
// goes nowhere, a message box does not wait, the standard input is empty, and a run may be
// bounded by its output lines. A traced run writes a line in every cycle, so the bound ends
// a program that loops.
#include "tests/fuzz/QuietConsole.h"

#include "vm/Console.h"

namespace tavix {
namespace {

std::string title = "Tavixvm";
std::string module = "tavixvm";
long long linesLeft = -1;  // negative: no bound
std::string lastMessage;

}  // namespace

namespace vm {

void Console::Setup(std::string newTitle, std::string newModule) {
  title = std::move(newTitle);
  module = std::move(newModule);
}

const std::string& Console::Title() { return title; }
const std::string& Console::Module() { return module; }

void Console::WriteLine(std::string_view) {
  if (linesLeft < 0) return;
  if (linesLeft == 0) throw fuzz::OutputBoundReached{};
  --linesLeft;
}

void Console::Flush() {}
void Console::WriteError(std::string_view) {}
void Console::MessageBox(std::string_view text) { lastMessage = text; }
void Console::ReadLine() {}

}  // namespace vm

namespace fuzz {

void ResetConsole(long long lineBound) {
  linesLeft = lineBound;
  lastMessage.clear();
}

const std::string& LastMessage() { return lastMessage; }

}  // namespace fuzz
}  // namespace tavix
