// SPDX-License-Identifier: MIT
// The least a Qt Widgets window costs to start: an application and one empty widget, shown,
// ended after its first paint exactly as korvane is with KORVANE_EXIT_AFTER_SHOW=1, so that the
// two start-up times can be compared.
#include <QApplication>
#include <QWidget>

#include "desktop/quit_after_first_paint.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.resize(640, 480);
  korvane::desktop::QuitAfterFirstPaint quitter;
  window.installEventFilter(&quitter);
  window.show();
  QApplication::exec();
  return 0;
}
