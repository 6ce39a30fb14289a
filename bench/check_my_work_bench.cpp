// SPDX-License-Identifier: MIT
// Check My Work in the desktop window on a task of 20 visible cases over a program of 1,000
// lines (the generator's, which is also the task's reference), against its goal of 0.2 s.
// Alternates the window's command (the results shown in the task pane included) with the
// grading floor's CheckMyWork alone on the same text, and prints the medians side by side.
#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/program_generator.h"
#include "desktop/main_window.h"
#include "desktop/task_pane.h"
#include "grading/task_grading.h"

namespace {

constexpr int kLines = 1000;
constexpr int kCases = 20;
constexpr int kRounds = 15;
constexpr double kGoalSeconds = 0.2;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Seconds `work` takes.
template <typename Work>
double Timed(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QTemporaryDir folder;
  const std::string program = korvane::bench::GenerateProgram(kLines);
  const std::string reference = folder.filePath(QStringLiteral("reference.kvn")).toStdString();
  const std::string taskPath = folder.filePath(QStringLiteral("task.kvt")).toStdString();
  std::ofstream(reference, std::ios::binary) << korvane::bench::GenerateProgramFile(kLines);
  {
    std::ofstream task(taskPath, std::ios::binary);
    task << "title Benchmark\nreference reference.kvn\n";
    for (int i = 0; i < kCases; ++i) {
      task << "case " << i << "\n";
      for (int k = 0; k < 8; ++k) task << "answer " << (i + k) % 4 << (k % 4) << "\n";
    }
  }
  korvane::desktop::CKrv1Dlg window;
  window.show();
  if (!window.OpenTask(taskPath)) {
    std::fprintf(stderr, "the task cannot be opened\n");
    return 1;
  }
  window.Operations().SetProgramText(program);
  std::istringstream none;
  const korvane::TaskFileRead task = korvane::ReadTaskFile(taskPath, none);
  const korvane::TaskPrepared visible =
      korvane::PrepareTaskCases(task.task, taskPath, korvane::TaskCases::kVisible);
  std::vector<double> inWindow;
  std::vector<double> core;
  korvane::WorkChecked last;
  for (int round = 0; round < kRounds; ++round) {
    inWindow.push_back(Timed([&] { window.CheckMyWork(); }));
    core.push_back(Timed([&] { last = korvane::CheckMyWork(program, visible.cases, 0, 0); }));
  }
  const double windowSeconds = Median(inWindow);
  const double coreSeconds = Median(core);
  const long long presses = last.graded.cases.empty() ? 0 : last.graded.cases.front().presses;
  std::printf(
      "Check My Work, %d cases on %d lines: window %.3f s, core %.3f s (%d passed, %lld "
      "presses in the first; %d rows shown)\n",
      kCases, kLines, windowSeconds, coreSeconds, last.passed, presses,
      window.TaskPaneShown()->Results().count());
  std::printf("window / goal of %.1f s: %.2f; window / core: %.2f\n", kGoalSeconds,
              windowSeconds / kGoalSeconds, windowSeconds / coreSeconds);
  return windowSeconds < kGoalSeconds ? 0 : 1;
}
