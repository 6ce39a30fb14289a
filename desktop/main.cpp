// The Korvane workbench: one main window; the application ends when it closes.
#include <QApplication>

#include "desktop/icon_painter.h"
#include "desktop/main_window.h"
#include "korvane_version.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvane"));
  QApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("korvane"));
  QApplication::setWindowIcon(korvane::desktop::ApplicationIcon());
  korvane::desktop::CKrv1Dlg window;
  window.show();
  QApplication::exec();
  // The value the window closed with is of no use; the application simply ends.
  return 0;
}
