// SPDX-License-Identifier: MIT
// The Korvane workbench: one main window; the application ends when it closes. `korvane FILE`
// opens FILE at start as Open Text does.
#include <QApplication>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "desktop/ending_signals.h"
#include "desktop/icon_painter.h"
#include "desktop/main_window.h"
#include "desktop/quit_after_first_paint.h"
#include "desktop/translations.h"
#include "korvane_version.h"
#include "workbench/save_guard.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: korvane [FILE]\n"
    "       korvane --help | --version\n"
    "\n"
    "The Korvane workbench: write, check, optimize and run programs of a small\n"
    "line-oriented teaching language, one line per press of Execute. With FILE,\n"
    "the window opens it as Open Text would. The window needs a display; without\n"
    "one, run it under xvfb-run, or use korvane-cli, which needs none.\n"
    "\n"
    "Options:\n"
    "  --help, -h         Show this text and exit.\n"
    "  --version          Show the version and exit.\n"
    "Qt's own options (-platform NAME, -style NAME...) are taken as well.\n"
    "\n"
    "See korvane(1) and korvane-cli(1).\n";

// Answers --help and --version (before a "--") on standard output, before anything needs a
// display; returns the exit status, or -1 when neither was given and the window is to open.
int AnswerWithoutWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") {
      std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("korvane %s\n", KORVANE_VERSION);
      return 0;
    }
  }
  return -1;
}

// Whether Qt has somewhere to show the window: an X or Wayland display, or a platform chosen
// with QT_QPA_PLATFORM or -platform. Without one Qt aborts with a message about its plugins
// that names no cause a user could mend.
bool HasPlatform(int argc, char** argv) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-platform" || arg == "--platform") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int status = AnswerWithoutWindow(argc, argv); status >= 0) return status;
  if (!HasPlatform(argc, argv)) {
    std::fputs(
        "korvane: there is no display to open the window on; run it under xvfb-run, or use "
        "korvane-cli, which needs none\n",
        stderr);
    return 1;
  }
  korvane::GuardSavesAgainstSignals();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvane"));
  QApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("korvane"));
  QApplication::setWindowIcon(korvane::desktop::ApplicationIcon());
  // The window's language, and Qt's for its standard buttons, before any text is made.
  korvane::desktop::LoadLanguage(
      korvane::desktop::LanguageToUse(korvane::desktop::CKrv1Dlg::ChosenLanguage()));
  korvane::desktop::CKrv1Dlg window;
  const char* exitAfterShow = std::getenv("KORVANE_EXIT_AFTER_SHOW");
  korvane::desktop::QuitAfterFirstPaint quitter;
  if (exitAfterShow != nullptr && std::strcmp(exitAfterShow, "1") == 0) {
    window.installEventFilter(&quitter);
  }
  // Qt has taken its own options out of argv; the first argument left (after a "--" that ends
  // the options) is the file.
  int file = 1;
  if (file < argc && std::string_view(argv[file]) == "--") ++file;
  window.show();
  // What a window left behind when it ended abnormally comes first, then the file asked for.
  window.OfferRecovery();
  if (file < argc) window.OpenFile(argv[file]);
  // A plain kill or a closed terminal keeps a changed text for the next start instead of losing
  // it; so does the end of the session, which may then still ask about saving as the window
  // closes.
  korvane::desktop::EndingSignals endingSignals;
  QObject::connect(&endingSignals, &korvane::desktop::EndingSignals::ending, &window, [&window] {
    window.KeepWorkForEnd();
    QCoreApplication::exit(0);
  });
  QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager&) { window.KeepRecoveryCopy(); });
  QApplication::exec();
  // The value the window closed with is of no use; the application simply ends.
  return 0;
}
