// SPDX-License-Identifier: MIT
// One Execute press in the desktop window, in the middle of a run, on a program of 10 lines
// and on one of 32767 lines, each loaded into the real main window with Open Text and pressed
// through its Execute button; the pending repaint is part of the press. Every measured press
// handles the same statement ("e:=c and d;"), so the two differ only in the length of the
// text and of the log. Both are pressed a second time with the Trace Table shown, which adds a
// row per press (thousands of them before the measured presses of the long program). Prints
// the ratio of each long row to the short one of the same kind against its goal of 1.5x.
//
// Each call of the benchmark function measures one press (QBENCHMARK with one iteration) and
// QTest reports the median over many calls; between the calls, unmeasured presses bring the
// run to the next such line (the short program is stopped and run again to it).
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/program_generator.h"
#include "desktop/main_window.h"
#include "desktop/program_editor.h"
#include "desktop/translations.h"
#include "interpreter/run_state.h"
#include "workbench/commands.h"

namespace korvane::bench {
namespace {

// The statement every measured press handles; it stands in every round of the generator.
constexpr std::string_view kMeasuredLine = "e:=c and d;";
// The rows of the programs pressed with the Trace Table shown.
constexpr const char* kTracedSmallRow = "10 lines with trace table";
constexpr const char* kTracedRow = "32767 lines with trace table";

// One window with its program loaded and its run kept from call to call.
struct Session {
  std::unique_ptr<desktop::CKrv1Dlg> window;
  QPushButton* execute = nullptr;
  QPushButton* stop = nullptr;
  int lines = 0;
};

QPushButton* ButtonOf(const desktop::CKrv1Dlg& window, const QString& text) {
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

}  // namespace

// The press benchmark: a row per program length, a window per row.
class PressBench final : public QObject {
  Q_OBJECT

 private slots:
  void press_data();
  void press();
  void cleanupTestCase() { sessions_.clear(); }

 private:
  Session& SessionFor(int lines, bool trace);
  std::optional<int> NextMeasuredLine(const Session& session, int from) const;
  bool BringRunBefore(Session& session);
  static void MeasuredPress(Session& session);

  QTemporaryDir folder_;
  std::map<std::pair<int, bool>, Session> sessions_;
};

void PressBench::press_data() {
  QTest::addColumn<int>("lines");
  QTest::addColumn<bool>("trace");
  QTest::newRow("10 lines") << 10 << false;
  QTest::newRow("32767 lines") << 32767 << false;
  QTest::newRow(kTracedSmallRow) << 10 << true;
  QTest::newRow(kTracedRow) << 32767 << true;
}

// The window for `lines`, made on first use: the program file written, opened with Open
// Text, every input question answered with 12, the Trace Table shown with `trace`. Null
// window when the file cannot be written.
Session& PressBench::SessionFor(int lines, bool trace) {
  Session& session = sessions_[{lines, trace}];
  if (session.window) return session;
  const std::string path =
      folder_.filePath(QStringLiteral("program-%1.kvn").arg(lines)).toStdString();
  std::ofstream(path, std::ios::binary) << GenerateProgramFile(lines);
  desktop::ModalBoxes boxes;
  boxes.chooser = [path](std::string_view, std::string_view, std::string_view) {
    return std::optional<std::string>(path);
  };
  boxes.asker = [](std::string_view, std::string& answer) {
    answer = "12";
    return true;
  };
  boxes.about = [](QWidget*) {};
  session.window = std::make_unique<desktop::CKrv1Dlg>(std::move(boxes));
  session.window->show();
  if (!QTest::qWaitForWindowExposed(session.window.get())) session.window.reset();
  if (!session.window) return session;
  session.window->ActionFor(CommandId::kOpenText)->trigger();
  session.window->ShowTraceTable(trace);
  // The buttons by their texts in the window's language.
  session.execute = ButtonOf(*session.window, desktop::CKrv1Dlg::tr("Execute"));
  session.stop = ButtonOf(*session.window, desktop::CKrv1Dlg::tr("Stop"));
  session.lines = lines;
  return session;
}

// The first line at or after `from` that holds the measured statement; none past the text.
std::optional<int> PressBench::NextMeasuredLine(const Session& session, int from) const {
  const desktop::DesktopWindow& operations = session.window->Operations();
  std::string buffer;
  for (int line = from; line < operations.GetProgramLineCount(); ++line) {
    if (operations.GetProgramLineView(line, buffer) == kMeasuredLine) return line;
  }
  return std::nullopt;
}

// Presses Execute, unmeasured, until the next press handles a measured line in the second half
// of the text; a run that has none left ahead is stopped and started again. False if the run
// cannot be brought there.
bool PressBench::BringRunBefore(Session& session) {
  const int middle = session.lines / 2;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const RunState& run = session.window->bench().run;
    const int ahead = IsRunning(run) ? std::max(middle, run.currentLine + 1) : middle;
    const std::optional<int> target = NextMeasuredLine(session, ahead);
    if (target && IsRunning(run)) {
      while (IsRunning(run) && run.currentLine + 1 < *target) session.execute->click();
      if (IsRunning(run) && run.currentLine + 1 == *target) {
        // The repaints of the unmeasured presses are done before the measured one.
        QCoreApplication::processEvents();
        return true;
      }
      continue;
    }
    session.stop->click();
    session.execute->click();
    if (target) {
      while (IsRunning(run) && run.currentLine + 1 < *target) session.execute->click();
      QCoreApplication::processEvents();
      return IsRunning(run) && run.currentLine + 1 == *target;
    }
  }
  return false;
}

// The measured press and its repaint, a function of its own for a profiler's
// --toggle-collect=*MeasuredPress*.
[[gnu::noinline]] void PressBench::MeasuredPress(Session& session) {
  session.execute->click();
  QCoreApplication::processEvents();
}

void PressBench::press() {
  QFETCH(int, lines);
  QFETCH(bool, trace);
  Session& session = SessionFor(lines, trace);
  QVERIFY(session.window && session.execute && session.stop);
  QVERIFY(BringRunBefore(session));
  const int target = session.window->bench().run.currentLine + 1;
  QBENCHMARK {
    MeasuredPress(session);
  }
  // The press measured is the one meant: it handled the line and highlights it.
  QCOMPARE(session.window->bench().run.currentLine, target);
  QCOMPARE(session.window->InMemo().RunLine(), std::optional<int>(target));
}

namespace {

// The median press time of each row, read back from QTest's CSV output: its rows are
// "function","tag","metric",value,total,iterations.
std::map<std::string, double> ReadResults(const QString& path) {
  std::map<std::string, double> results;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return results;
  while (!file.atEnd()) {
    const QList<QByteArray> fields = file.readLine().trimmed().split(',');
    if (fields.size() < 4 || !fields[0].contains("press")) continue;
    QByteArray tag = fields[1];
    tag.replace('"', "");
    bool ok = false;
    const double value = fields[3].toDouble(&ok);
    if (ok) results[tag.toStdString()] = value;
  }
  return results;
}

}  // namespace
}  // namespace korvane::bench

// Runs the benchmark with one press per measurement, the median of 51, counted in CPU ticks
// unless other QTest options are given, and prints the ratio of the long program's press to
// the short one's.
int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  unsetenv("QT_QPA_PLATFORMTHEME");
  QApplication application(argc, argv);
  QTemporaryDir results;
  // Settings of its own: the Trace Table shown in one row is not remembered for the others.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, results.path());
  // The copies a window keeps of its unsaved text go there too, not where the application
  // would find them and offer them back at its next start.
  setenv("XDG_STATE_HOME", results.filePath(QStringLiteral("state")).toLocal8Bit().constData(), 1);
  // KORVANE_BENCH_THEME (a theme's settings name, "dark") and KORVANE_BENCH_LANGUAGE ("de"):
  // the windows in that theme, their texts and Qt's in that language.
  if (const char* theme = std::getenv("KORVANE_BENCH_THEME")) {
    QSettings(QStringLiteral("Korvane"), QCoreApplication::applicationName())
        .setValue(QStringLiteral("theme"), QString::fromLatin1(theme));
  }
  if (const char* language = std::getenv("KORVANE_BENCH_LANGUAGE")) {
    if (!korvane::desktop::LoadLanguage(QString::fromLatin1(language))) {
      std::printf("press: no catalogue for %s\n", language);
      return 1;
    }
  }
  const QString csv = results.filePath(QStringLiteral("press.csv"));
  std::vector<QString> arguments;
  arguments.reserve(static_cast<std::size_t>(argc));
  for (int i = 0; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));
  if (argc == 1) {
    arguments.insert(arguments.end(),
                     {QStringLiteral("-tickcounter"), QStringLiteral("-iterations"),
                      QStringLiteral("1"), QStringLiteral("-median"), QStringLiteral("51")});
  }
  arguments.insert(arguments.end(), {QStringLiteral("-o"), QStringLiteral("-,txt"),
                                     QStringLiteral("-o"), csv + QStringLiteral(",csv")});
  QStringList list(arguments.begin(), arguments.end());
  korvane::bench::PressBench bench;
  const int failed = QTest::qExec(&bench, list);
  const std::map<std::string, double> medians = korvane::bench::ReadResults(csv);
  const auto small = medians.find("10 lines");
  const auto large = medians.find("32767 lines");
  const auto tracedSmall = medians.find(korvane::bench::kTracedSmallRow);
  const auto traced = medians.find(korvane::bench::kTracedRow);
  if (small == medians.end() || large == medians.end() || tracedSmall == medians.end() ||
      traced == medians.end() || small->second <= 0 || tracedSmall->second <= 0) {
    std::printf("press: no result to compare\n");
    return failed == 0 ? 1 : failed;
  }
  std::printf("\n%-30s %14s\n", "program", "press (median)");
  for (const auto& [shortRow, longRow] :
       {std::pair{*small, *large}, std::pair{*tracedSmall, *traced}}) {
    const double ratio = longRow.second / shortRow.second;
    std::printf("%-30s %14.0f\n", shortRow.first.c_str(), shortRow.second);
    std::printf("%-30s %14.0f  ratio %.2fx, goal 1.50x: %s\n", longRow.first.c_str(),
                longRow.second, ratio, ratio <= 1.5 ? "met" : "MISSED");
  }
  return failed;
}

#include "gui_press_bench.moc"
