#include "vm/FaultGuard.h"

#include <signal.h>
#include <ucontext.h>

#include <csetjmp>
#include <iterator>

#include "common/Errors.h"
#include "common/HexText.h"

namespace tavix::vm {
namespace {

sigjmp_buf* volatile activeJump = nullptr;  // set only while a guarded body runs
MemoryFault lastFault{};
int lastSignal = 0;
// The signals that a faulting instruction raises, and the one of abort(), with the handlers
// that were there before.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previousHandlers[std::size(kFaultSignals)] {};
bool installed = false;

// Where the handler that was there before for one of the fault signals is kept.
struct sigaction& PreviousHandler(int signal) {
  size_t i = 0;
  while (i + 1 < std::size(kFaultSignals) && kFaultSignals[i] != signal) ++i;
  return previousHandlers[i];
}

// A stack for the handler, so that a library function that overflows the stack is caught
// too; used only when nothing else (a sanitizer's run time) has set one up.
alignas(16) char alternateStack[1 << 16];

// Leaves the guarded body through its jump; a fault outside a guard goes back to the
// handler that was there before (the sanitizer's, or the default), which the faulting
// instruction meets again when it re-runs. A signal that was sent (abort's, a kill) does
// not come again by itself, so it is raised anew for that handler.
void OnFault(int signal, siginfo_t* info, void* context) {
  if (activeJump == nullptr) {
    sigaction(signal, &PreviousHandler(signal), nullptr);
    if (info->si_code <= 0) raise(signal);
    return;
  }
  constexpr greg_t kWriteAccess = 2;  // bit of the x86 page-fault error code
  const ucontext_t* machine = static_cast<const ucontext_t*>(context);
  lastFault.address = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(info->si_addr));
  lastFault.write = signal == SIGSEGV && (machine->uc_mcontext.gregs[REG_ERR] & kWriteAccess) != 0;
  lastFault.hasAddress = signal == SIGSEGV || signal == SIGBUS;
  lastSignal = signal;
  siglongjmp(*activeJump, 1);
}

// Installs the handlers once, at the first guarded run.
void Install() {
  if (installed) return;
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    stack_t ours{};
    ours.ss_sp = alternateStack;
    ours.ss_size = sizeof alternateStack;
    sigaltstack(&ours, nullptr);
  }
  struct sigaction action {};
  action.sa_sigaction = OnFault;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signal : kFaultSignals) sigaction(signal, &action, &PreviousHandler(signal));
  installed = true;
}

}  // namespace

std::optional<MemoryFault> RunGuarded(void (*body)(void*), void* context) {
  Install();
  // The signal mask is not saved, which would cost a system call on every run; after a
  // fault only the signal that the handler blocked needs unblocking again.
  sigjmp_buf jump;
  if (sigsetjmp(jump, 0) != 0) {
    activeJump = nullptr;
    sigset_t handled;
    sigemptyset(&handled);
    sigaddset(&handled, lastSignal);
    sigprocmask(SIG_UNBLOCK, &handled, nullptr);
    return lastFault;
  }
  activeJump = &jump;
  body(context);
  activeJump = nullptr;
  return std::nullopt;
}

void RaiseAccessViolation(const MemoryFault& fault) {
  if (!fault.hasAddress) Raise("EAccessViolation", "Access violation");
  Raise("EAccessViolation", std::string("Access violation. ") + (fault.write ? "Write" : "Read") +
                                " of address " + HexText(fault.address, 8));
}

}  // namespace tavix::vm
