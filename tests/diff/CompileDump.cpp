// Generates random Tavix programs and writes everything a build of each one shows: the
// editor lines after the import merge, the prepared lines as the compile leaves them, the
// stop message or the opcode text, both lists and the bytes of "tovm.txt", or the class
// and message of an unchecked error. Block labels are renamed in order of first
// appearance, as they are drawn at random. Built against two versions of the compiler
// library, its outputs for the same seeds must be equal (tests/diff/compare.sh).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "common/FileText.h"
#include "common/LineList.h"
#include "ide/compiler/BuildPipeline.h"
#include "ide/compiler/Compiler.h"

namespace {

using Lines = std::vector<std::string>;

class Generator {
 public:
  explicit Generator(uint32_t seed) : random_(seed) {}

  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
  }

  std::string Procedure() {
    std::string name = "f";  // built by appending: GCC 12 warns falsely on "literal" + std::string here
    name += std::to_string(Below(3));
    return name;
  }
  std::string Variable() { return "$" + Pick(names_) + (Chance(30) ? std::to_string(Below(4)) : ""); }
  std::string Operand() {
    switch (Below(8)) {
      case 0: return std::to_string(Below(20) - 5);
      case 1: return "arr[" + (Chance(50) ? Variable() : std::to_string(Below(5))) + "]";
      case 2: return "p.x";
      case 3: return Procedure() + ".arg" + std::to_string(Below(3));
      case 4: return "$0";
      case 5: return "";
      default: return Variable();
    }
  }
  std::string Condition() {
    static const std::vector<std::string> ops = {"==", "!=", ">=", "<=", ">", "<"};
    if (Chance(4)) return Variable() + "==1";
    std::string blank = Chance(10) ? "  " : " ";
    std::string right = Operand();
    return Variable() + blank + (Chance(95) ? Pick(ops) : "=<") + blank + (right.empty() ? "1" : right);
  }
  std::string Args() {
    std::string args;
    int count = Below(4);
    for (int k = 0; k < count; ++k) {
      if (k > 0) args += Chance(90) ? "," : ",,";
      args += Operand();
    }
    return args;
  }
  std::string Indent() { return Chance(20) ? (Chance(50) ? "  " : "\t") : ""; }

  // One statement, sometimes several on a line, sometimes with odd text around.
  std::string Statement(int depth) {
    switch (Below(40)) {
      case 0:
      case 1: return "int " + Variable();
      case 2: return "array arr[" + std::to_string(Below(4)) + "]";
      case 3: return "proc f" + std::to_string(Below(3)) + Pick<std::string>({"", "(2)", "(0)", "(1)", "()", "(x)"});
      case 4: return "return " + Operand();
      case 5: return Chance(50) ? "end" : "$sender=1";
      case 6: return Procedure() + "(" + Args() + ")";
      case 7: return Variable() + "=" + Operand();
      case 8:
      case 9: return Variable() + "=eval(" + Operand() + Pick<std::string>({"+", "*", "-", "/", "^", "%"}) + Operand() + ")";
      case 10: return Variable() + "=f" + std::to_string(Below(3)) + "(" + Args() + ")";
      case 11: return Variable() + "=\"text " + Pick<std::string>({"a;b", "end", "if x", "a;b", "end", "if x", "\"x\" if"}) + "\"";
      case 12: return Variable() + "=@" + Operand();
      case 13: return Variable() + "=&" + Operand();
      case 14: return "external c getpid(" + Args() + ")";
      case 15: return "#notset " + Variable() + (Chance(20) ? " not there" : "");
      case 16: return Chance(10) ? "raise stop " + std::to_string(Below(9)) : "// raise comment";
      case 17: return Chance(30) ? "_vm_" : "clearstack";
      case 18: return "::L" + std::to_string(Below(5));
      case 19: return "@MAKE@PUSH 1|GOTO ::f" + std::to_string(Below(3));
      case 20: return "clearstack";
      case 21: return Chance(10) ? "$diff=" + Operand() : "$y=" + Operand();
      case 22: return ObjectStatement();
      case 23: return InheritStatement();
      case 24: return "interval=1";
      case 25: return "if " + Condition();
      case 26: return "endif";
      case 27: return "until " + Condition();
      case 28: return "endloop";
      case 29: return "endclass";
      case 30: return "class E";  // no object names E: its body may run to any endclass
      case 31: return "@MKVR _self.x" + std::string(Chance(20) ? " " : "");
      case 32: return "";
      case 33: return Variable() + "=" + Operand() + "; " + Variable() + "=1";
      case 34: return Chance(10) ? "int" : "int $n" + std::to_string(Below(50));
      case 35: return "proc _self.m(1)";
      case 36: return "_self.x=" + Operand();
      default: return depth > 0 ? Block(depth - 1) : Variable() + "=1";
    }
  }

  // Objects and inherits inside a class name only the class B, and B names none, so that
  // no class pastes itself.
  std::string ObjectStatement() {
    if (classKind_ == 2) return "$x=1";
    if (classKind_ == 1) return Pick<std::string>({"object b:B", "object _self.b:B", "object c : B"});
    return "object " + Pick<std::string>({"p:K0", "q:K1", "r:K2", "p : K0", "s:", "t", "u:Missing", "b:B"});
  }
  std::string InheritStatement() {
    if (classKind_ == 2) return "$x=2";
    if (classKind_ == 1) return "inherit _self:B";
    return "inherit _self:" + Pick<std::string>({"K0", "K1", "B"});
  }

  // A block: an if or an until that usually closes, or a class that always does.
  std::string Block(int depth) {
    std::string text;
    int kind = Below(4);
    if (kind == 0) text += Indent() + "if " + Condition() + "\n";
    if (kind == 1) text += Indent() + "until " + Condition() + "\n";
    int outer = classKind_;
    if (kind >= 2) {
      std::string name = classKind_ != 0 ? "B" : Pick<std::string>({"K0", "K1", "K2", "B", "K0 end"});
      classKind_ = name == "B" ? 2 : 1;
      text += "class " + name + "\n@MKVR _self.x\n";
    }
    int count = Below(5);
    for (int k = 0; k < count; ++k) text += Indent() + Statement(depth) + "\n";
    if (kind >= 2) {
      text += Chance(50) ? "endclass" : "endclass; // after";
      classKind_ = outer;
    } else if (Chance(90)) {
      text += Indent() + (kind == 0 ? "endif" : "endloop");
    }
    return text;
  }

  Lines Program(int size) {
    Lines lines;
    for (int k = 0; k < 4; ++k) {
      if (Chance(40)) continue;
      std::string name = k == 3 ? "B" : "K";
      if (k < 3) name += std::to_string(k);
      for (const std::string& line : tavix::SplitLines("class " + name + "\n@MKVR _self.x\nproc _self.m(1)\nreturn 1\nendclass\n")) lines.push_back(line);
    }
    for (int k = 0; k < size; ++k) {
      for (const std::string& line : tavix::SplitLines(Statement(3) + "\n")) lines.push_back(Indent() + line);
      if (Chance(5)) lines.push_back(Chance(50) ? "object p:K0" : "object q:K1");
    }
    return lines;
  }

 private:
  std::mt19937 random_;
  std::vector<std::string> names_ = {"a", "b", "c", "i", "x"};
  int classKind_ = 0;  // 0 outside a class, 1 inside a class K, 2 inside the class B
};

// Every block label renamed by its order of first appearance.
std::string NormaliseLabels(const std::string& text, std::map<std::string, std::string>& names) {
  std::string result;
  for (size_t k = 0; k < text.size();) {
    bool label = text.compare(k, 5, "::000") == 0 && k + 10 <= text.size();
    for (size_t d = k + 5; label && d < k + 10; ++d) label = std::isxdigit(static_cast<unsigned char>(text[d])) != 0;
    if (!label) {
      result += text[k++];
      continue;
    }
    std::string found = text.substr(k, 10);
    auto [entry, added] = names.try_emplace(found, "::LABEL" + std::to_string(names.size()));
    result += entry->second;
    k += 10;
  }
  return result;
}

void Print(const char* what, const std::string& text, std::map<std::string, std::string>& labels) {
  std::printf("%s [%zu]\n%s\n", what, text.size(), NormaliseLabels(text, labels).c_str());
}

void PrintLines(const char* what, const Lines& lines, std::map<std::string, std::string>& labels) {
  std::string joined;
  for (const std::string& line : lines) joined += line + "|\n";
  Print(what, joined, labels);
}

void WriteImports(Generator& generate) {
  for (int k = 0; k < 3; ++k) {
    std::string text;
    for (const std::string& line : generate.Program(generate.Below(6))) text += line + (generate.Chance(20) ? "\n" : "\r\n");
    tavix::WriteWholeFile("imp" + std::to_string(k) + ".lib", text);
  }
}

// A whole Build of the editor lines, or the compile alone of lines that may hold line
// breaks and NUL bytes, which no build hands over.
void Dump(uint32_t seed) {
  Generator generate(seed);
  std::map<std::string, std::string> labels;
  std::printf("== %u\n", seed);
  WriteImports(generate);
  std::filesystem::remove("tovm.txt");
  Lines editor;
  int imports = generate.Below(4);
  if (generate.Chance(3)) editor.push_back("#import missing.lib");
  for (int k = 0; k < imports; ++k) {
    editor.push_back(generate.Pick<std::string>({"#import imp0.lib", "#import  imp1.lib ", "#importimp2.lib", "#import",
                                                 " #import imp0.lib", "#import imp0.lib", "#import imp1.lib"}));
  }
  for (std::string& line : generate.Program(generate.Below(40))) editor.push_back(std::move(line));
  bool direct = generate.Chance(10);
  try {
    tavix::LineList prepared;
    if (direct) {
      for (std::string line : editor) {
        // A broken "endclass" would let a class body take in an object of itself.
        if (generate.Chance(10) && line.find("endclass") == std::string::npos) line.insert(line.size() / 2, generate.Pick<std::string>({"\r\n", "\n", std::string(1, '\0'), "\r"}));
        prepared.Add(line);
      }
      PrintLines("lines", prepared.Lines(), labels);
    } else {
      std::string merged = tavix::compiler::ImportMerge(editor);
      PrintLines("editor", editor, labels);
      Print("merged", merged, labels);
      prepared = tavix::compiler::PrepareLines(merged);
    }
    tavix::compiler::CompileResult result = tavix::compiler::Compile(prepared);
    PrintLines("prepared", prepared.Lines(), labels);
    if (result.stopped) {
      // The duplicate message ends with the last 20 characters of the opcode text, which may
      // begin inside a label: the hexadecimal digits in front of that end are masked.
      std::string message = result.stopMessage;
      size_t tail = message.size() >= 20 ? message.size() - 20 : 0;
      while (tail < message.size() && (message[tail] == ':' || std::isxdigit(static_cast<unsigned char>(message[tail])))) {
        message[tail++] = '#';
      }
      Print("stop", message, labels);
      return;
    }
    Print("opcodes", result.opcodeText, labels);
    PrintLines("variables", result.variableList, labels);
    PrintLines("classes", result.classList, labels);
    tavix::compiler::SaveOpcodeFile(result.opcodeText, "");
    Print("tovm.txt", tavix::ReadWholeFile("tovm.txt"), labels);
  } catch (const tavix::Error& error) {
    std::string message = error.what();
    std::string folder = std::filesystem::current_path().string();
    for (size_t at; (at = message.find(folder)) != std::string::npos;) message.replace(at, folder.size(), "FOLDER");
    std::printf("error %s: %s\n", error.ClassName().c_str(), message.c_str());
  }
}

}  // namespace

// compile_dump FIRST COUNT: the programs of seeds FIRST to FIRST + COUNT - 1, built in a
// scratch folder.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: compile_dump FIRST COUNT\n");
    return 2;
  }
  uint32_t first = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  uint32_t count = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("compile_dump." + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  for (uint32_t seed = first; seed < first + count; ++seed) Dump(seed);
  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);
  return 0;
}
