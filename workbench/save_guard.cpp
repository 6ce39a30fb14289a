// SPDX-License-Identifier: MIT
#include "workbench/save_guard.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace korvane {
namespace {

// The signals that end a process and must first remove a save's temporary file; SIGABRT is
// the one an abort() raises.
constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGABRT};
// Saves in progress at the same time (one per window is usual).
constexpr int kSlots = 8;

// A temporary file the handler removes: the folder's descriptor and the name in it. `state`
// is written last when arming and first when disarming, so the handler sees a whole entry.
struct Slot {
  std::atomic<int> state{0};
  int folderFd = -1;
  char name[ArmedTemporaryFile::kMaxName + 1] = {};
};
enum SlotState { kFree = 0, kClaimed = 1, kArmed = 2 };

std::array<Slot, kSlots> slots;

static_assert(std::atomic<int>::is_always_lock_free, "the handler needs lock-free atomics");

// Removes every armed temporary file, then lets the signal end the process as it would have.
void RemoveTemporaryFilesAndEnd(int signal) {
  const int error = errno;
  for (Slot& slot : slots) {
    if (slot.state.load(std::memory_order_acquire) == kArmed) {
      ::unlinkat(slot.folderFd, slot.name, 0);
    }
  }
  errno = error;
  std::signal(signal, SIG_DFL);
  ::raise(signal);  // held until this handler returns, then it ends the process
}

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kEndingSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

void GuardSavesAgainstSignals() {
  std::signal(SIGXFSZ, SIG_IGN);
  for (const int signal : kEndingSignals) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryFilesAndEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
  }
}

ArmedTemporaryFile::ArmedTemporaryFile(int folderFd, const char* name) {
  if (std::strlen(name) > static_cast<std::size_t>(kMaxName)) return;
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = slots[static_cast<std::size_t>(i)];
    int expected = kFree;
    if (!slot.state.compare_exchange_strong(expected, kClaimed)) continue;
    slot.folderFd = folderFd;
    std::strcpy(slot.name, name);
    slot.state.store(kArmed, std::memory_order_release);
    slot_ = i;
    return;
  }
}

ArmedTemporaryFile::~ArmedTemporaryFile() {
  if (slot_ >= 0) slots[static_cast<std::size_t>(slot_)].state.store(kFree);
}

HeldSignals::HeldSignals() {
  const sigset_t set = EndingSignalSet();
  held_ = ::pthread_sigmask(SIG_BLOCK, &set, &saved_) == 0;
}

HeldSignals::~HeldSignals() {
  if (held_) ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

}  // namespace korvane
