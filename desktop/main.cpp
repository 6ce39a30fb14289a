// The Korvane workbench: one main window; the application ends when it closes. `korvane FILE`
// opens FILE at start as Open Text does.
#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "desktop/icon_painter.h"
#include "desktop/main_window.h"
#include "desktop/quit_after_first_paint.h"
#include "korvane_version.h"

int main(int argc, char** argv) {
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
  // Qt has taken its own options out of argv; the first argument left is the file.
  if (argc > 1) window.OpenFile(argv[1]);
  window.show();
  QApplication::exec();
  // The value the window closed with is of no use; the application simply ends.
  return 0;
}
