// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace korvane::desktop {

// An event filter that ends the application once the widget it watches has painted for the
// first time, so that the time from start to the first show can be measured. The workbench
// and the bare window it is compared with use the same one.
class QuitAfterFirstPaint final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !quitting_) {
      quitting_ = true;
      // After this paint has been drawn and put on the screen.
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool quitting_ = false;
};

}  // namespace korvane::desktop
