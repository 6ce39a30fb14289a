// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

namespace korvane::desktop {

// Tells a screen reader what a command did, without taking the focus from where the user is:
// a notification of the window (the accessible role a screen reader presents as soon as it
// shows), whose accessible name is the latest announcement and which shows anew for each. It
// takes no room on the screen.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // Announces `text`; an empty text announces nothing.
  void Announce(const QString& text);

  // The latest announcement.
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

}  // namespace korvane::desktop
