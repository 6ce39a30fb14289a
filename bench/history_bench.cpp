// SPDX-License-Identifier: MIT
// Measures what the Step Back history costs on a run of a 32767-line program: the memory it
// holds after the last press, per press, beside the bytes of log and program text a press
// stands for, and the time of the whole run pressed through the command table (every press
// remembered) beside the same run pressed without a history, in alternate rounds, as medians.
// Then Step Back on a log that has moved to its temporary file: a program of readln( lines
// that each log 123 lines is pressed BACKS times (32768: the start press and every line of the
// longest such program) and stepped back as often, and the time of
// the backs is printed beside that of the presses (medians of ROUNDS).
// Usage: korvane_history_bench [ROUNDS [BACKS]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/program_generator.h"
#include "interpreter/executor.h"
#include "interpreter/step_back.h"
#include "window/headless_window.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/commands.h"
#include "workbench/system_files.h"

namespace korvane::bench {
namespace {

constexpr int kLines = 32767;
constexpr int kDefaultRounds = 7;
constexpr int kDefaultBacks = 32768;

// What one whole run gave.
struct RunCost {
  double seconds = 0;
  long long presses = 0;
  std::size_t historyBytes = 0;
  std::size_t historyUsedBytes = 0;  // the records alone, without the spare room of the lists
  std::size_t savedLetters = 0;
  std::size_t logBytes = 0;
};

// Presses Execute from the start press until the run is idle again, each answer a new value;
// through the command table (remembered) or straight to the executor (no history).
RunCost RunOnce(const std::string& program, bool remembered) {
  HeadlessWindow window;
  window.SetProgramText(program);
  // Each answer another value (1, 2, 3, 10, 11 ... in base 4), so that the letters change.
  int answers = 0;
  window.SetInputSource([&answers] {
    std::string digits;
    for (int n = ++answers; n > 0; n /= 4)
      digits.insert(digits.begin(), static_cast<char>('0' + n % 4));
    return std::optional<std::string>(digits);
  });
  SystemFiles files;
  Workbench bench(window, files);
  SetUpWatch(bench);
  RunCost cost;
  const auto start = std::chrono::steady_clock::now();
  do {
    if (remembered) {
      RunCommand(bench, CommandId::kExecute);
    } else {
      Execute(bench);
    }
    ++cost.presses;
  } while (IsRunning(bench.run));
  cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cost.historyBytes = HistoryBytes(bench);
  cost.historyUsedBytes = bench.history.presses.size() * sizeof(PressUndo) +
                          bench.history.letters.size() * sizeof(SavedLetter);
  cost.savedLetters = bench.history.letters.size();
  for (int i = 0; i < window.GetLogLineCount(); ++i) cost.logBytes += window.LogLineView(i).size();
  return cost;
}

// A readln( line that asks for `a` 122 times: the most a line of 254 characters asks.
std::string LongestReadln() {
  std::string line = "readln(a";
  for (int i = 1; i < 122; ++i) line += ",a";
  return line + ");";
}

// The time of `presses` remembered Execute presses on a program of readln( lines, and of as
// many Step Backs after them.
struct BackCost {
  double pressSeconds = 0;
  double backSeconds = 0;
  int logLines = 0;  // the log's length after the presses
};

BackCost PressAndStepBack(int presses) {
  // As many readln( lines as the presses reach, within the longest program.
  const int readlnLines = std::min(presses, kLines - 3);
  std::string program = "var a;\nbegin\n";
  for (int i = 0; i < readlnLines; ++i) program += LongestReadln() + "\n";
  program += "end.";
  HeadlessWindow window;
  window.RecordInputOpenings(false);
  window.SetProgramText(program);
  window.SetInputSource([] { return std::optional<std::string>("1"); });
  SystemFiles files;
  Workbench bench(window, files);
  SetUpWatch(bench);
  BackCost cost;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < presses; ++i) RunCommand(bench, CommandId::kExecute);
  cost.pressSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cost.logLines = window.GetLogLineCount();
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < presses; ++i) RunCommand(bench, CommandId::kStepBack);
  cost.backSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return cost;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace
}  // namespace korvane::bench

int main(int argc, char** argv) {
  using namespace korvane;
  using namespace korvane::bench;
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
  const int backs = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultBacks;
  const std::string program = GenerateProgram(kLines);
  std::vector<double> with;
  std::vector<double> without;
  RunCost last;
  for (int round = 0; round < rounds; ++round) {
    last = RunOnce(program, true);
    with.push_back(last.seconds);
    without.push_back(RunOnce(program, false).seconds);
  }
  const double presses = static_cast<double>(last.presses);
  std::printf("history of a run of %d lines: %lld presses\n", kLines, last.presses);
  std::printf(
      "  held:     %zu bytes, %.1f bytes per press (records %zu bytes and %zu saved "
      "letters of %zu bytes, %.1f per press without the lists' spare room)\n",
      last.historyBytes, static_cast<double>(last.historyBytes) / presses, sizeof(PressUndo),
      last.savedLetters, sizeof(SavedLetter), static_cast<double>(last.historyUsedBytes) / presses);
  std::printf("  for comparison: the log %.1f bytes per press, the program %.1f bytes per line\n",
              static_cast<double>(last.logBytes) / presses,
              static_cast<double>(program.size()) / kLines);
  const double withMedian = Median(with);
  const double withoutMedian = Median(without);
  std::printf(
      "time of the whole run, median of %d: %.2f ms remembered, %.2f ms without history, "
      "ratio %.2fx (%.1f ns a press more)\n",
      rounds, withMedian * 1e3, withoutMedian * 1e3, withMedian / withoutMedian,
      (withMedian - withoutMedian) / presses * 1e9);

  std::vector<double> pressTimes;
  std::vector<double> backTimes;
  int logLines = 0;
  for (int round = 0; round < rounds; ++round) {
    const BackCost cost = PressAndStepBack(backs);
    pressTimes.push_back(cost.pressSeconds);
    backTimes.push_back(cost.backSeconds);
    logLines = cost.logLines;
  }
  const double pressMedian = Median(pressTimes);
  const double backMedian = Median(backTimes);
  std::printf(
      "Step Back on a spilled log of %d lines, median of %d: %d presses %.2f s, %d backs "
      "%.2f s, ratio %.2fx\n",
      logLines, rounds, backs, pressMedian, backs, backMedian, backMedian / pressMedian);
  return 0;
}
