// The least a Qt Widgets window costs to start: an application and one empty widget, shown,
// ended after its first paint exactly as korvane is with KORVANE_EXIT_AFTER_SHOW=1, so that the
// two start-up times can be compared.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Ends the application once the watched widget has painted for the first time.
class QuitAfterFirstPaint final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !quitting_) {
      quitting_ = true;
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
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.resize(640, 480);
  QuitAfterFirstPaint quitter;
  window.installEventFilter(&quitter);
  window.show();
  QApplication::exec();
  return 0;
}
