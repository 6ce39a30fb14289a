// SPDX-License-Identifier: MIT
// Measures what the Step Back history costs on a run of a 32767-line program: the memory it
// holds after the last press, per press, beside the bytes of log and program text a press
// stands for, and the time of the whole run pressed through the command table (every press
// remembered) beside the same run pressed without a history, in alternate rounds, as medians.
// Usage: korvane_history_bench [ROUNDS]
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
  return 0;
}
