// CALL: an exported function of a shared library, called with ten entries of the value
// stack as 32-bit arguments; its 32-bit result goes to $0.
#include <dlfcn.h>
#include <gnu/lib-names.h>
#include <link.h>

#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/FileText.h"
#include "common/Trim.h"
#include "vm/Console.h"
#include "vm/ExecutablePath.h"
#include "vm/FaultGuard.h"
#include "vm/Instructions.h"
#include "vm/LinkerCache.h"
#include "vm/Native.h"
#include "vm/Operands.h"

namespace tavix::vm {
namespace {

// A call needs ten entries; above this many in use the stack counts as overflowed.
constexpr int32_t kCallStackLimit = 1014;

struct LibraryCloser {
  void operator()(void* handle) const { dlclose(handle); }
};
using LibraryHandle = std::unique_ptr<void, LibraryCloser>;

// C run-time names whose unversioned file is a linker script, with the file to load.
constexpr std::pair<std::string_view, const char*> kRuntimeLibraries[] = {
    {"c", LIBC_SO},           {"m", LIBM_SO},           {"dl", LIBDL_SO},   {"pthread", LIBPTHREAD_SO},
    {"rt", LIBRT_SO},         {"resolv", LIBRESOLV_SO}, {"util", LIBUTIL_SO}, {"anl", LIBANL_SO},
    {"gcc_s", LIBGCC_S_SO},
};

// The files that a library name stands for, in the order they are tried. A name with "/"
// is a path: the file itself when it exists, then N.so and libN.so ("lib" in front of the
// file name). Any other name: N.so, libN.so, the C run-time's versioned file, the installed
// run-time file libN.so.MAJOR that the linker cache lists, then N.so and libN.so in the
// folder of the running program; never the current folder.
std::vector<std::string> LibraryFileNames(const std::string& name) {
  std::vector<std::string> files;
  size_t slash = name.rfind('/');
  if (slash != std::string::npos && FileExists(name)) files.push_back(name);
  size_t fileName = slash == std::string::npos ? 0 : slash + 1;
  files.push_back(name + ".so");
  files.push_back(name.substr(0, fileName) + "lib" + name.substr(fileName) + ".so");
  if (slash == std::string::npos) {
    for (const auto& [runtimeName, file] : kRuntimeLibraries) {
      if (name == runtimeName) files.emplace_back(file);
    }
    if (std::optional<std::string> installed = CachedRuntimeLibrary(name)) files.push_back(*installed);
    std::string folder = ExecutableFolder();
    if (!folder.empty()) {
      files.push_back(folder + name + ".so");
      files.push_back(folder + "lib" + name + ".so");
    }
  }
  return files;
}

// The function's address when the library itself exports it: dlsym also finds what the
// library's dependencies define, which is not the library's export.
void* ExportedFunction(void* library, const std::string& functionName) {
  void* function = dlsym(library, functionName.c_str());
  if (function == nullptr) return nullptr;
  link_map* libraryMap = nullptr;
  link_map* functionMap = nullptr;
  Dl_info info{};
  if (dlinfo(library, RTLD_DI_LINKMAP, &libraryMap) != 0 ||
      dladdr1(function, &info, reinterpret_cast<void**>(&functionMap), RTLD_DL_LINKMAP) == 0) {
    return nullptr;
  }
  return functionMap == libraryMap ? function : nullptr;
}

// The file that loaded for each library name. Trying the files before it again on every
// call would search the library folders each time (and read the C run-time's linker
// scripts), which costs far more than the call.
std::unordered_map<std::string, std::string>& LoadedFiles() {
  static std::unordered_map<std::string, std::string> loadedFiles;
  return loadedFiles;
}

// The first of the library's files that loads, or nothing.
LibraryHandle OpenLibrary(const std::string& name) {
  auto known = LoadedFiles().find(name);
  if (known != LoadedFiles().end()) {
    if (void* handle = dlopen(known->second.c_str(), RTLD_NOW)) return LibraryHandle(handle);
  }
  for (const std::string& file : LibraryFileNames(name)) {
    if (void* handle = dlopen(file.c_str(), RTLD_NOW)) {
      LoadedFiles()[name] = file;
      return LibraryHandle(handle);
    }
  }
  return nullptr;
}

// When the library's file is one that the process holds already, opening and closing it
// around each call changes nothing: the site keeps the handle and the function for the
// rest of the run. Any other library is opened before and closed after every call. The
// test is made once, at the first call that knows which file the name loads.
void KeepWhenHeld(CallSite& site) {
  auto known = LoadedFiles().find(site.library);
  if (known == LoadedFiles().end()) return;
  site.checked = true;
  void* handle = dlopen(known->second.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) return;
  void* address = ExportedFunction(handle, site.function);
  if (address == nullptr) {
    dlclose(handle);
    return;
  }
  site.handle = handle;
  site.address = address;
}

// The names of a CALL line, read the first time the line runs.
CallSite& SiteOf(MachineState& state, Instruction& instruction) {
  if (instruction.Target() < 0) {
    OperandPair operands = SplitOperands(OperandText(state.CurrentLine(), Opcode::CALL));
    state.CallSites.push_back(CallSite{std::string(operands.first), Trim(operands.second)});
    instruction.Target() = static_cast<int32_t>(state.CallSites.size() - 1);
  }
  return state.CallSites[static_cast<size_t>(instruction.Target())];
}

}  // namespace

// Loads the library, looks the function up by its exact name, calls it with entries 0 to
// 9 of the value stack, and frees the library again. A fault in the function ends the run
// with EAccessViolation.
Flow CallLibrary(MachineState& state, Instruction& instruction) {
  CallSite& site = SiteOf(state, instruction);
  if (!site.checked) KeepWhenHeld(site);
  LibraryHandle library;
  void* function = site.address;
  if (function == nullptr) {
    library = OpenLibrary(site.library);
    function = library ? ExportedFunction(library.get(), site.function) : nullptr;
  }
  if (function == nullptr) {
    Console::MessageBox(std::to_string(state.ProgramCounter) + ": DLLImport failed in " + site.library +
                        ".dll There isn't " + site.function);
    return Flow::EndRun;
  }
  if (state.StackPointer > kCallStackLimit) {
    Console::MessageBox(std::to_string(state.ProgramCounter) + ": Stack overflow!");
    return Flow::EndRun;
  }
  state.StackPointer = 0;
  if (state.Tracing) state.TraceLine("ESP_: " + std::to_string(state.StackPointer));
  // What the function writes to the standard output comes after the trace before it, and
  // nothing pending is lost when the function ends the process.
  Console::Flush();
  int32_t result = 0;
  auto call = [&] { result = TavixCallWithTenArguments(function, state.ValueStack.data()); };
  if (std::optional<MemoryFault> fault = Guarded(call)) RaiseAccessViolation(*fault);
  state.Variable(0) = result;
  if (state.Tracing) state.TraceLine("Called " + site.function + " in " + site.library);
  return Flow::Next;
}

}  // namespace tavix::vm
