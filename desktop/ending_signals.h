// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

namespace korvane::desktop {

// Turns SIGTERM, SIGHUP and SIGINT, the signals a plain kill, a closed terminal or the end of
// a session send, into the signal `ending` on the window's thread, so that the window can keep
// its work before it goes. A second such signal, while the first is still being handled, ends
// the process as the handler that was in place before would have (removing a save's temporary
// file). Only one may exist at a time; the destructor puts the handlers before back.
class EndingSignals final : public QObject {
  Q_OBJECT

 public:
  explicit EndingSignals(QObject* parent = nullptr);
  ~EndingSignals() override;
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

  // False when the pipe or a handler could not be set up; the signals then act as before.
  bool Installed() const { return installed_; }

 signals:
  // One of the signals came; `number` is which.
  void ending(int number);

 private:
  void TakeSignal();

  QSocketNotifier* notifier_ = nullptr;
  bool installed_ = false;
};

}  // namespace korvane::desktop
