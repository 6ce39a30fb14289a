// SPDX-License-Identifier: MIT
// The page's engine run natively: the page's own window and files under one workbench, the
// program opened as the page opens a picked file, and Run to End as the page presses it. It
// is the yardstick of scripts/bench_web.sh, which runs the same file in the browser.
//
//   korvane_page_engine_bench FILE RUNS
// prints one line: the milliseconds of the first full run and the median of RUNS more.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "web/page_files.h"
#include "web/web_window.h"
#include "window/run_state.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/commands.h"
#include "workbench/outcome.h"

namespace {

using Clock = std::chrono::steady_clock;

// The answer every input question of the run gets.
constexpr const char* kAnswer = "12";

// One Run to End as the page presses it, from idle; its milliseconds.
double FullRun(korvane::Workbench& bench) {
  const Clock::time_point start = Clock::now();
  korvane::Outcome presses;
  do {
    korvane::AddPress(bench, presses);
  } while (korvane::IsRunning(bench.run) && !korvane::IsPastTheLastLine(bench.run));
  korvane::FinishPresses(bench, presses);
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: korvane_page_engine_bench FILE RUNS\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "korvane_page_engine_bench: cannot read %s\n", argv[1]);
    return 2;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int runs = std::max(1, std::atoi(argv[2]));

  korvane::web::WebWindow window([](std::string_view, std::string& answer) {
    answer = kAnswer;
    return true;
  });
  korvane::web::PageFiles files;
  korvane::Workbench bench(window, files);
  korvane::SetUpWatch(bench);
  files.HoldPicked("program.kvn", std::move(bytes));
  window.QueueChooserAnswer("program.kvn");
  korvane::RunCommand(bench, korvane::CommandId::kOpenText);

  const double first = FullRun(bench);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    korvane::RunCommand(bench, korvane::CommandId::kNewLog);
    times.push_back(FullRun(bench));
  }
  std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
  std::printf("%.3f %.3f\n", first, times[static_cast<std::size_t>(runs / 2)]);
  return 0;
}
