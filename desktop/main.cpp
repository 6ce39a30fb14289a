// SPDX-License-Identifier: MIT
// The Korvane workbench: one main window; the application ends when it closes. `korvane FILE`
// opens FILE at start as Open Text does; `korvane --task TASK` opens the task first.
#include <QApplication>
#include <QSessionManager>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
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
    "Usage: korvane [--task TASK] [FILE]\n"
    "       korvane --help | --version\n"
    "\n"
    "The Korvane workbench: write, check, optimize and run programs of a small\n"
    "line-oriented teaching language, one line per press of Execute. With FILE,\n"
    "the window opens it as Open Text would. The window needs a display; without\n"
    "one, run it under xvfb-run, or use korvane-cli, which needs none.\n"
    "\n"
    "Options:\n"
    "  --task TASK        Open the task file TASK in the task pane, as File > Open\n"
    "                     Task... does; Tools > Check My Work (Ctrl+F5) checks the\n"
    "                     text against its visible cases.\n"
    "  --help, -h         Show this text and exit.\n"
    "  --version          Show the version and exit.\n"
    "Qt's own options (-platform NAME, -style NAME...) are taken as well.\n"
    "\n"
    "See korvane(1) and korvane-cli(1).\n";

// The options of Qt's own that korvane passes on to it (with "-" or "--"): those that take
// the next word as their value, those written with "=VALUE", and flags.
enum class QtValue { kNone, kNextWord, kAttached, kEither };
struct QtOption {
  std::string_view name;
  QtValue value;
};
constexpr QtOption kQtOptions[] = {{"platform", QtValue::kNextWord},
                                   {"platformpluginpath", QtValue::kNextWord},
                                   {"platformtheme", QtValue::kNextWord},
                                   {"plugin", QtValue::kNextWord},
                                   {"qwindowgeometry", QtValue::kNextWord},
                                   {"qwindowtitle", QtValue::kNextWord},
                                   {"qwindowicon", QtValue::kNextWord},
                                   {"geometry", QtValue::kNextWord},
                                   {"title", QtValue::kNextWord},
                                   {"icon", QtValue::kNextWord},
                                   {"display", QtValue::kNextWord},
                                   {"name", QtValue::kNextWord},
                                   {"visual", QtValue::kNextWord},
                                   {"session", QtValue::kNextWord},
                                   {"style", QtValue::kEither},
                                   {"stylesheet", QtValue::kEither},
                                   {"qmljsdebugger", QtValue::kAttached},
                                   {"reverse", QtValue::kNone},
                                   {"widgetcount", QtValue::kNone},
                                   {"sync", QtValue::kNone},
                                   {"nograb", QtValue::kNone},
                                   {"dograb", QtValue::kNone},
                                   {"testability", QtValue::kNone}};

// The exit status of a command line korvane cannot take.
constexpr int kExitUsage = 2;

// Writes "korvane: MESSAGE (try korvane --help)" to standard error; returns kExitUsage.
int ReportUsage(const std::string& message) {
  std::fprintf(stderr, "korvane: %s (try korvane --help)\n", message.c_str());
  return kExitUsage;
}

// What the command line asks for: an exit status at once (-1: open the window), and the FILE.
struct CommandLine {
  int status = -1;
  const char* file = nullptr;
  const char* task = nullptr;
};

// Reads the command line before anything needs a display: answers --help and --version on
// standard output, and refuses an option that is neither korvane's nor Qt's, a Qt option
// without its value and a second FILE.
CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine line;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
      if (line.file != nullptr) {
        return {ReportUsage("more than one FILE: '" + std::string(arg) + "'"), nullptr};
      }
      line.file = argv[i];
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
      return {0, nullptr};
    }
    if (arg == "--task" || arg.starts_with("--task=")) {
      if (arg == "--task" && ++i == argc) {
        return {ReportUsage("option '--task' needs a TASK file"), nullptr};
      }
      line.task = arg == "--task" ? argv[i] : argv[i] + std::strlen("--task=");
      continue;
    }
    if (arg == "--version") {
      std::printf("korvane %s\n%s\nLicence: %s\n", KORVANE_VERSION, KORVANE_COPYRIGHT,
                  KORVANE_LICENCE);
      return {0, nullptr};
    }
    std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
    const bool attached = name.find('=') != std::string_view::npos;
    name = name.substr(0, name.find('='));
    const auto qt = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                 [name](const QtOption& option) { return option.name == name; });
    const bool known = qt != std::end(kQtOptions) &&
                       (attached ? qt->value == QtValue::kAttached || qt->value == QtValue::kEither
                                 : qt->value != QtValue::kAttached);
    if (!known) return {ReportUsage("unknown option '" + std::string(arg) + "'"), nullptr};
    const bool takesNext = qt->value == QtValue::kNextWord || qt->value == QtValue::kEither;
    if (!attached && takesNext && ++i == argc) {
      return {ReportUsage("option '" + std::string(arg) + "' needs a value"), nullptr};
    }
  }
  return line;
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
  const CommandLine line = ReadCommandLine(argc, argv);
  if (line.status >= 0) return line.status;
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
  window.show();
  // What a window left behind when it ended abnormally comes first, then the file asked for:
  // the FILE as the command line gave it, whichever of Qt's options this platform takes out.
  window.OfferRecovery();
  if (line.task != nullptr) window.OpenTask(line.task);
  if (line.file != nullptr) window.OpenFile(line.file);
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
