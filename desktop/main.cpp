// The Korvane workbench: one main window; the application ends when it closes.
#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "desktop/icon_painter.h"
#include "desktop/main_window.h"
#include "desktop/quit_after_first_paint.h"
#include "korvane_version.h"
#include "workbench/save_guard.h"

int main(int argc, char** argv) {
  korvane::GuardSavesAgainstSignals();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvane"));
  QApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("korvane"));
  QApplication::setWindowIcon(korvane::desktop::ApplicationIcon());
  korvane::desktop::CKrv1Dlg window;
  const char* exitAfterShow = std::getenv("KORVANE_EXIT_AFTER_SHOW");
  korvane::desktop::QuitAfterFirstPaint quitter;
  if (exitAfterShow != nullptr && std::strcmp(exitAfterShow, "1") == 0) {
    window.installEventFilter(&quitter);
  }
  window.show();
  QApplication::exec();
  // The value the window closed with is of no use; the application simply ends.
  return 0;
}
