// SPDX-License-Identifier: MIT
// Measures each command on generated programs of 1k, 8k and 32k lines beside a baseline that
// only splits the same text into lines, and prints a table of time per line and ratios.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/program_generator.h"
#include "checker/syntax_check.h"
#include "interpreter/executor.h"
#include "interpreter/run_state.h"
#include "language/limits.h"
#include "optimizer/optimize.h"
#include "window/headless_window.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/program_file.h"
#include "workbench/system_files.h"

namespace korvane::bench {
namespace {

constexpr std::array<int, 3> kSizes = {1024, 8192, 32767};

const std::string& ProgramText(int lines) {
  static std::map<int, std::string> texts;
  auto [it, added] = texts.try_emplace(lines);
  if (added) it->second = GenerateProgram(lines);
  return it->second;
}

std::string ProgramPath(int lines) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("korvane-bench-" + std::to_string(lines) + ".kvn");
  if (!std::filesystem::exists(path)) {
    std::ofstream(path, std::ios::binary) << GenerateProgramFile(lines);
  }
  return path.string();
}

void SetPerLine(benchmark::State& state, int lines) {
  state.counters["lines"] = lines;
  state.counters["per_line"] =
      benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// What no command can beat: the program text cut into its lines.
void BM_Baseline(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string& text = ProgramText(lines);
  for (auto _ : state) {
    HeadlessWindow window;
    window.SetProgramText(text);
    benchmark::DoNotOptimize(window.ProgramLines().data());
  }
  SetPerLine(state, lines);
}

// The file's bytes read and cut into lines.
void BM_BaselineFile(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string path = ProgramPath(lines);
  std::vector<char> buffer(64 * 1024);
  for (auto _ : state) {
    std::string bytes;
    bytes.reserve(std::filesystem::file_size(path));
    const int fd = ::open(path.c_str(), O_RDONLY);
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) {
      bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    HeadlessWindow window;
    window.SetProgramText(bytes);
    benchmark::DoNotOptimize(window.ProgramLines().data());
  }
  SetPerLine(state, lines);
}

void BM_SyntaxCheck(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  HeadlessWindow window;
  window.SetProgramText(ProgramText(lines));
  SystemFiles files;
  Workbench bench(window, files);
  for (auto _ : state) {
    window.ClearLog();
    benchmark::DoNotOptimize(SyntaxCheck(bench));
  }
  SetPerLine(state, lines);
}

// Optimize from the original text each time. Putting the text back is the harness's work, not
// the command's (it is exactly the baseline's work), so it is left out of the time.
void BM_Optimize(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string& text = ProgramText(lines);
  HeadlessWindow window;
  SystemFiles files;
  Workbench bench(window, files);
  for (auto _ : state) {
    state.PauseTiming();
    window.SetProgramText(text);
    window.ClearLog();
    state.ResumeTiming();
    benchmark::DoNotOptimize(Optimize(bench));
  }
  SetPerLine(state, lines);
}

void BM_LoadFile(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string path = ProgramPath(lines);
  for (auto _ : state) {
    HeadlessWindow window;
    ProgramFileRead read = ReadProgramFile(path, kMaxProgramLines);
    window.SetProgramText(read.text);
    benchmark::DoNotOptimize(window.ProgramLines().data());
  }
  SetPerLine(state, lines);
}

// A whole run press by press, every input dialog answered, until the run is idle again.
void BM_Run(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  HeadlessWindow window;
  window.SetProgramText(ProgramText(lines));
  window.SetInputSource([] { return std::optional<std::string>("12"); });
  SystemFiles files;
  Workbench bench(window, files);
  SetUpWatch(bench);
  for (auto _ : state) {
    window.ClearLog();
    Execute(bench);
    while (IsRunning(bench.run)) Execute(bench);
  }
  SetPerLine(state, lines);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const int lines : kSizes) b->Arg(lines);
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Baseline)->Apply(Sizes);
BENCHMARK(BM_BaselineFile)->Apply(Sizes);
BENCHMARK(BM_SyntaxCheck)->Apply(Sizes);
BENCHMARK(BM_LoadFile)->Apply(Sizes);
BENCHMARK(BM_Run)->Apply(Sizes);
BENCHMARK(BM_Optimize)->Apply(Sizes);

// Collects every run so that the table of ratios can be printed after the usual output.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name;
      const int lines = static_cast<int>(run.counters.at("lines").value);
      perLine_[name][lines] = run.counters.at("per_line").value * 1e9;
    }
  }

  // command, lines, ns per line, ratio to its baseline, growth of time per line from the
  // smallest size, and whether the goals are met.
  void PrintTable() const {
    std::printf("\n%-16s %7s %12s %10s %8s %10s %6s\n", "command", "lines", "ns/line", "baseline",
                "ratio", "growth", "goal");
    for (const auto& [name, bySize] : perLine_) {
      if (name.starts_with("BM_Baseline")) continue;
      const std::string baseline = name == "BM_LoadFile" ? "BM_BaselineFile" : "BM_Baseline";
      const auto base = perLine_.find(baseline);
      const double first = bySize.begin()->second;
      for (const auto& [lines, ns] : bySize) {
        const double ratio = base == perLine_.end() ? 0 : ns / base->second.at(lines);
        const double growth = ns / first;
        // The goals are set for the largest programs: at most 8x the baseline there, and a
        // time per line within 1.5x of the smallest size's.
        const bool largest = lines == kSizes.back();
        const bool ok = ratio <= 8.0 && growth <= 1.5;
        std::printf("%-16s %7d %12.1f %10s %7.2fx %9.2fx %6s\n", name.substr(3).c_str(), lines, ns,
                    baseline.substr(3).c_str(), ratio, growth,
                    largest ? (ok ? "met" : "MISSED") : "-");
      }
    }
  }

 private:
  std::map<std::string, std::map<int, double>> perLine_;
};

}  // namespace
}  // namespace korvane::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  korvane::bench::TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintTable();
  benchmark::Shutdown();
  return 0;
}
