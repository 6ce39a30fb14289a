// The Korvane workbench: one main window; the application ends when it closes.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "desktop/icon_painter.h"
#include "desktop/main_window.h"
#include "korvane_version.h"

namespace {

// Ends the application as soon as the window it watches has painted for the first time, so
// that the time from start to the first show can be measured (KORVANE_EXIT_AFTER_SHOW=1).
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

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvane"));
  QApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("korvane"));
  QApplication::setWindowIcon(korvane::desktop::ApplicationIcon());
  korvane::desktop::CKrv1Dlg window;
  const char* exitAfterShow = std::getenv("KORVANE_EXIT_AFTER_SHOW");
  QuitAfterFirstPaint quitter;
  if (exitAfterShow != nullptr && std::strcmp(exitAfterShow, "1") == 0) {
    window.installEventFilter(&quitter);
  }
  window.show();
  QApplication::exec();
  // The value the window closed with is of no use; the application simply ends.
  return 0;
}
