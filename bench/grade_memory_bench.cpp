// SPDX-License-Identifier: MIT
// Measures the peak memory and the time of `korvane-cli grade` as a course's grader runs it:
// 1,000, 10,000 and 100,000 small submissions (every seventh fails Syntax Check) on 5 cases
// against a reference, with each kind of report: the table, JSON Lines, CodeRunner's JSON,
// each report file, and every report file at once. Prints each figure beside the goal of 64 MiB,
// whatever the number of submissions. A report option this build does not know shows as "not
// taken". Usage: korvane_grade_memory_bench [SUBMISSIONS...]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "bench/program_generator.h"

namespace korvane::bench {
namespace {

namespace fs = std::filesystem;

constexpr double kGoalMiB = 64;
constexpr int kCases = 5;
// Submissions per folder below the submissions folder, so that no folder gets too large.
constexpr int kPerFolder = 1000;

// Writes `count` small programs (10 to 60 lines; every seventh one broken) below `folder`.
void WriteSubmissions(const fs::path& folder, int count) {
  for (int i = 0; i < count; ++i) {
    const fs::path sub = folder / ("group" + std::to_string(i / kPerFolder));
    if (i % kPerFolder == 0) fs::create_directories(sub);
    std::string bytes = i % 7 == 0 ? "begin\r\n" : "";  // a second "begin" line
    bytes.append(GenerateProgramFile(10 + i % 51));
    std::string name = "s";
    name.append(std::to_string(i)).append(".kvn");
    std::ofstream(sub / name, std::ios::binary) << bytes;
  }
}

// The five cases: two answers for every readln line of the programs, and one expected value
// besides the reference's.
std::string WriteCases(const fs::path& folder) {
  std::string cases;
  for (int i = 1; i <= kCases; ++i) {
    cases.append("case ").append(std::to_string(i)).append("\n");
    for (int answer = 0; answer < 8; ++answer) {
      cases.append("answer ").append(std::to_string((i * 7 + answer * 3) % 4 + 1)).append("\n");
    }
    cases.append("a = ").append(std::to_string((i * 7) % 4 + 1)).append("\n");
  }
  const fs::path path = folder / "cases.txt";
  std::ofstream(path, std::ios::binary) << cases;
  return path.string();
}

// One kind of report: its name and the options that ask for it (report files in `folder`).
struct ReportKind {
  std::string name;
  std::vector<std::string> options;
};

std::vector<ReportKind> ReportKinds(const fs::path& folder) {
  const std::string out = (folder / "reports").string();
  fs::create_directories(out + "-gradescope");
  return {{"table", {}},
          {"--json", {"--json"}},
          {"--coderunner", {"--coderunner"}},
          {"--junit --csv", {"--junit", out + ".xml", "--csv", out + ".csv"}},
          {"--tap", {"--tap", out + ".tap"}},
          {"--gradescope DIR", {"--gradescope", out + "-gradescope"}},
          {"every report file, --json",
           {"--json", "--junit", out + ".xml", "--csv", out + ".csv", "--tap", out + ".tap",
            "--gradescope", out + "-gradescope"}}};
}

}  // namespace
}  // namespace korvane::bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace korvane::bench;
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::max(1, std::atoi(argv[i])));
  if (sizes.empty()) sizes = {1000, 10000, 100000};
  const fs::path folder =
      fs::temp_directory_path() / ("korvane-grade-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string cases = WriteCases(folder);
  const fs::path reference = folder / "reference.kvn";
  std::ofstream(reference, std::ios::binary) << GenerateProgramFile(40);
  std::printf("\nkorvane-cli grade, 5 cases against a reference: peak memory and time\n");
  std::printf("%12s  %-36s %10s %9s\n", "submissions", "reports", "peak", "time");
  bool met = true;
  for (const int size : sizes) {
    const fs::path submissions = folder / ("submissions-" + std::to_string(size));
    WriteSubmissions(submissions, size);
    for (const ReportKind& kind : ReportKinds(folder)) {
      std::vector<std::string> args = {KORVANE_CLI_PATH, "grade",           "--cases", cases,
                                       "--reference",    reference.string()};
      args.insert(args.end(), kind.options.begin(), kind.options.end());
      args.push_back(submissions.string());
      const ChildCost cost = RunChild(args);
      // 1: some cases fail, as they must here; 2: an option this build does not take.
      if (cost.status != 1) {
        std::printf("%12d  %-36s %s (status %d)\n", size, kind.name.c_str(), "not taken",
                    cost.status);
        continue;
      }
      const double peakMiB = static_cast<double>(cost.peakKiB) / 1024.0;
      met = met && peakMiB <= kGoalMiB;
      std::printf("%12d  %-36s %6.1f MiB %7.2f s  goal <= %.0f MiB: %s\n", size, kind.name.c_str(),
                  peakMiB, cost.seconds, kGoalMiB, peakMiB <= kGoalMiB ? "met" : "MISSED");
    }
    fs::remove_all(submissions);
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  std::printf("%s\n", met ? "the memory goal is met" : "the memory goal is MISSED");
  return 0;
}
