// SPDX-License-Identifier: MIT
#pragma once

#include <csignal>

namespace korvane {

// Sets the process up so that a save can always clean up after itself: SIGXFSZ is ignored (a
// write beyond the file-size limit then fails with EFBIG and is reported like a full disk,
// instead of killing the process), and SIGINT, SIGTERM, SIGHUP and SIGABRT (an abort), when
// they would end the process, first remove the temporary file of a save in progress; the process
// then ends by the signal as before. A signal the process was started with ignored stays ignored.
// Call once, at the start of main, before any thread is made.
void GuardSavesAgainstSignals();

// The temporary file of a save, removed by the signal handlers while it is armed.
class ArmedTemporaryFile {
 public:
  // Arms `name` (at most kMaxName bytes) in the folder open as `folderFd`; Armed() is false
  // when every slot is taken, and the file is then not removed by a signal.
  ArmedTemporaryFile(int folderFd, const char* name);
  ~ArmedTemporaryFile();
  ArmedTemporaryFile(const ArmedTemporaryFile&) = delete;
  ArmedTemporaryFile& operator=(const ArmedTemporaryFile&) = delete;

  bool Armed() const { return slot_ >= 0; }

  static constexpr int kMaxName = 63;

 private:
  int slot_ = -1;
};

// Holds SIGINT, SIGTERM, SIGHUP and SIGABRT back for its lifetime (for the step of a save that
// cannot be undone once begun); a signal that came meanwhile is delivered when it ends.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  bool held_ = false;
  sigset_t saved_{};  // the signal mask before
};

}  // namespace korvane
