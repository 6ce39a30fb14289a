// SPDX-License-Identifier: MIT
#include "desktop/ending_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

namespace korvane::desktop {
namespace {

constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the handler to the window's thread: the handler writes the signal's number
// into [0], the notifier reads it from [1].
int pipeEnds[2] = {-1, -1};
// The handlers in place before, for the second signal and for the destructor.
struct sigaction previous[kEndingSignals.size()];
std::atomic<bool> signalled{false};

std::size_t IndexOf(int number) {
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (kEndingSignals[i] == number) return i;
  }
  return 0;
}

void Forward(int number) {
  if (signalled.exchange(true)) {
    // The first one is still being handled and something insists: end as before.
    ::sigaction(number, &previous[IndexOf(number)], nullptr);
    ::raise(number);
    return;
  }
  const int error = errno;
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
  errno = error;
}

}  // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) return;
  signalled = false;
  notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::TakeSignal);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    ::sigaction(kEndingSignals[i], nullptr, &previous[i]);
    // A signal the process was started with ignored (nohup) stays ignored.
    if (previous[i].sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = Forward;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(kEndingSignals[i], &action, nullptr);
  }
  installed_ = true;
}

EndingSignals::~EndingSignals() {
  if (!installed_) return;
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    ::sigaction(kEndingSignals[i], &previous[i], nullptr);
  }
  delete notifier_;
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

void EndingSignals::TakeSignal() {
  char byte = 0;
  if (::read(pipeEnds[1], &byte, 1) != 1) return;
  emit ending(static_cast<unsigned char>(byte));
}

}  // namespace korvane::desktop
