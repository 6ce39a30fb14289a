// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QLabel>
#include <QStringList>

namespace korvane::desktop {

// The About box: the logo in its frame, the lines of information about the program and a
// short notice, closed with "OK". It has no close box.
class CAboutDlg final : public QDialog {
  Q_OBJECT

 public:
  // The box at `zoomPercent` of its size.
  explicit CAboutDlg(QWidget* parent = nullptr, int zoomPercent = 100);

  // The five lines of information: name and edition, author, year and rights holder,
  // e-mail address, homepage.
  static QStringList InformationLines();
  // The one-word heading of the notice.
  static QString NoticeHeading();
  // The three lines of the notice.
  static QStringList NoticeLines();
};

// The logo of the About box: the application icon above the program's name, `width` x
// `height` pixels.
QPixmap AboutLogo(int width, int height, const QFont& font);

// Gives the one-line `line` a smaller font when its text is wider than its place (a longer
// translation), down to 6 points; a text that fits keeps its font.
void FitTextToWidth(QLabel& line);

}  // namespace korvane::desktop
