// SPDX-License-Identifier: MIT
// Run to End of the 32767-line program in the desktop window against the same run made
// headless (Execute pressed on a headless window until the run is idle, as korvane-cli does)
// and one paint of the window: rounds alternate the three, and the medians are compared with
// the goal that the window's Run to End takes at most twice the headless run plus one paint.
// The window is measured with the Trace Table hidden and shown. Every question is answered
// with 12 at once, by a stand-in for the input dialog; the same program with each "readln("
// line made an assignment is measured too, a run that asks nothing.
//
// `korvane_run_to_end_bench once [asking|nothing]` makes one window Run to End only (with the
// questions, or of the program asking nothing), to be watched by a profiler; it paints only at
// the end, as a run shorter than one paint interval does, however slow the profiler makes it.
// `once asking|nothing shown` does it with the Trace Table shown; `once asking|nothing headless
// [remembered]` makes the headless run only, for comparison.
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/program_generator.h"
#include "desktop/main_window.h"
#include "interpreter/executor.h"
#include "interpreter/run_state.h"
#include "interpreter/step_back.h"
#include "interpreter/trace.h"
#include "window/headless_window.h"
#include "window/watch_table.h"
#include "workbench/command_ids.h"
#include "workbench/system_files.h"

namespace korvane::bench {
namespace {

constexpr int kLines = 32767;
constexpr int kRounds = 7;
constexpr const char* kAnswer = "12";

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The headless run in milliseconds; `presses` gets its number of presses. With `remembered`
// each press is remembered for Step Back with its trace row, as in the window.
double HeadlessRun(const std::string& program, long long& presses, bool remembered = false) {
  HeadlessWindow window;
  window.RecordInputOpenings(false);
  window.SetInputSource([] { return std::optional<std::string>(kAnswer); });
  SystemFiles files;
  Workbench bench(window, files);
  SetUpWatch(bench);
  window.SetProgramText(program);
  QElapsedTimer timer;
  timer.start();
  presses = 0;
  do {
    if (remembered) {
      ExecuteRemembered(bench);
    } else {
      Execute(bench);
    }
    ++presses;
  } while (IsRunning(bench.run));
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// A window with the program in it, its questions answered, the Trace Table shown or not.
std::unique_ptr<desktop::CKrv1Dlg> WindowWith(const std::string& program, bool trace) {
  desktop::ModalBoxes boxes;
  boxes.asker = [](std::string_view, std::string& answer) {
    answer = kAnswer;
    return true;
  };
  auto window = std::make_unique<desktop::CKrv1Dlg>(std::move(boxes));
  window->Operations().SetProgramText(program);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  window->ShowTraceTable(trace);
  QCoreApplication::processEvents();
  return window;
}

// Run to End in a fresh window and the paint that follows it, in milliseconds; `presses`
// gets the trace rows it made. With `paintAtEndOnly` it paints at the end only.
double WindowRun(const std::string& program, bool trace, std::size_t& presses,
                 bool paintAtEndOnly = false) {
  const std::unique_ptr<desktop::CKrv1Dlg> window = WindowWith(program, trace);
  if (!window) return -1;
  if (paintAtEndOnly) window->SetRunPaintInterval(std::numeric_limits<qint64>::max());
  QElapsedTimer timer;
  timer.start();
  window->RunToEnd();
  QCoreApplication::processEvents();
  const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  presses = RunTraceRows(window->bench()).size();
  return elapsed;
}

// The same run pressed one Execute at a time, each press shown as it is made (as Run to End
// pressed before it held the panes between paints), in milliseconds.
double PressedOneByOne(const std::string& program) {
  const std::unique_ptr<desktop::CKrv1Dlg> window = WindowWith(program, false);
  if (!window) return -1;
  QElapsedTimer timer;
  timer.start();
  do {
    window->RunCommand(CommandId::kExecute);
  } while (IsRunning(window->bench().run));
  QCoreApplication::processEvents();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// One paint of the whole window, in milliseconds, after a run to its end.
double OnePaint(const std::string& program) {
  const std::unique_ptr<desktop::CKrv1Dlg> window = WindowWith(program, false);
  if (!window) return -1;
  window->RunToEnd();
  QCoreApplication::processEvents();
  QElapsedTimer timer;
  timer.start();
  window->repaint();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace
}  // namespace korvane::bench

namespace korvane::bench {
namespace {

// The program without its questions: each "readln(a,b);" becomes "a:=12;".
std::string WithoutQuestions(const std::string& program) {
  std::string text = program;
  const std::string question = "readln(a,b);";
  for (std::size_t at = text.find(question); at != std::string::npos; at = text.find(question)) {
    text.replace(at, question.size(), "a:=12;");
  }
  return text;
}

// Measures the runs of `program` and prints them under `title`.
void Measure(const char* title, const std::string& program) {
  std::vector<double> headless, remembered, plain, traced, paint, oneByOne;
  long long presses = 0;
  std::size_t rows = 0;
  for (int round = 0; round < kRounds; ++round) {
    headless.push_back(HeadlessRun(program, presses));
    long long same = 0;
    remembered.push_back(HeadlessRun(program, same, true));
    plain.push_back(WindowRun(program, false, rows));
    traced.push_back(WindowRun(program, true, rows));
    paint.push_back(OnePaint(program));
    // The slow way once in three rounds is enough for its median.
    if (round % 3 == 0) oneByOne.push_back(PressedOneByOne(program));
  }
  const double budget = 2 * Median(headless) + Median(paint);
  std::printf("Run to End of %d lines %s, %lld presses (%zu trace rows), medians of %d rounds\n",
              kLines, title, presses, rows, kRounds);
  std::printf("%-34s %10.2f ms\n", "headless run", Median(headless));
  std::printf("%-34s %10.2f ms\n", "headless, remembered with rows", Median(remembered));
  std::printf("%-34s %10.2f ms\n", "one paint of the window", Median(paint));
  std::printf("%-34s %10.2f ms\n", "window, each press shown", Median(oneByOne));
  for (const auto& [label, times] :
       {std::pair<const char*, const std::vector<double>&>{"window, Trace Table hidden", plain},
        std::pair<const char*, const std::vector<double>&>{"window, Trace Table shown", traced}}) {
    const double median = Median(times);
    std::printf("%-34s %10.2f ms  %.2fx of 2 x headless + paint (%.2f ms): %s\n", label, median,
                median / budget, budget, median <= budget ? "met" : "MISSED");
  }
}

}  // namespace
}  // namespace korvane::bench

int main(int argc, char** argv) {
  using namespace korvane::bench;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  unsetenv("QT_QPA_PLATFORMTHEME");
  QApplication application(argc, argv);
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  // The copies a window keeps of its unsaved text go there too, not where the application
  // would find them and offer them back at its next start.
  setenv("XDG_STATE_HOME", settings.filePath(QStringLiteral("state")).toLocal8Bit().constData(), 1);
  const std::string program = GenerateProgram(kLines);
  if (argc > 1 && std::string_view(argv[1]) == "once") {
    const bool asking = argc < 3 || std::string_view(argv[2]) != "nothing";
    if (argc > 3 && std::string_view(argv[3]) == "headless") {
      long long presses = 0;
      const double elapsed = HeadlessRun(asking ? program : WithoutQuestions(program), presses,
                                         argc > 4 && std::string_view(argv[4]) == "remembered");
      std::printf("one headless run: %.2f ms, %lld presses\n", elapsed, presses);
      return 0;
    }
    std::size_t rows = 0;
    const bool shown = argc > 3 && std::string_view(argv[3]) == "shown";
    const double elapsed =
        WindowRun(asking ? program : WithoutQuestions(program), shown, rows, true);
    std::printf("one Run to End %s: %.2f ms, %zu trace rows\n",
                asking ? "asking" : "asking nothing", elapsed, rows);
    return elapsed < 0 ? 1 : 0;
  }
  Measure("with its questions", program);
  Measure("asking nothing", WithoutQuestions(program));
  return 0;
}
