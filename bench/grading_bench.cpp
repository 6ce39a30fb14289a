// SPDX-License-Identifier: MIT
// Measures korvane-cli grade and compare against what they are compared with: the peak memory
// of grade (30 cases, with a reference) and compare on the most hostile 8 MB program beside
// its bound of 64 MiB plus twice the file; a 1,000,000-case file with a typo on its last line
// beside wc -l of the same file; and the memory of a cases file of 100 MB of blank lines, of
// `yes '#'` and of /dev/urandom as the cases. Prints each figure with its goal.
// Usage: korvane_grading_bench [ROUNDS [CASES [CLI]]]   (CLI: another build, to compare)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_process.h"

namespace korvane::bench {
namespace {

namespace fs = std::filesystem;

constexpr long kMebibyteKiB = 1024;
constexpr long kBoundBaseKiB = 64 * kMebibyteKiB;

const char* Verdict(bool met) {
  return met ? "met" : "MISSED";
}

// The files are written line by line, so that this process never holds a large text (see
// RunChild).

// The most hostile program: 32764 lines of readln( with 122 letters, about 8 MB.
fs::path WriteHostileProgram(const fs::path& folder) {
  std::string line = "readln(a";
  for (int i = 1; i < 122; ++i) line += ",a";
  line += ");\n";
  fs::path path = folder / "hostile.kvn";
  std::ofstream out(path, std::ios::binary);
  out << "var a;\nbegin\n";
  for (int i = 0; i < 32764; ++i) out << line;
  out << "end.";
  return path;
}

// Writes `text` to `name` in `folder` and gives its path.
std::string WriteFile(const fs::path& folder, const std::string& name, const std::string& text) {
  const fs::path path = folder / name;
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

// Peak memory of grade and compare on the hostile program against the bound.
bool MeasureGraderMemory(const std::string& cli, const fs::path& folder) {
  const fs::path program = WriteHostileProgram(folder);
  std::string cases;
  for (int i = 1; i <= 30; ++i) cases += "case " + std::to_string(i) + "\nanswer 1\n";
  const std::string casesPath = WriteFile(folder, "thirty.txt", cases);
  const std::string answers = WriteFile(folder, "answers.txt", "1\n");
  const long boundKiB = kBoundBaseKiB + 2 * static_cast<long>(fs::file_size(program)) / 1024;
  struct Row {
    const char* what;
    std::vector<std::string> args;
  };
  const Row rows[] = {
      {"grade, 30 cases, reference",
       {cli, "grade", "--cases", casesPath, "--reference", program.string(), program.string()}},
      {"compare", {cli, "compare", "--answers", answers, program.string(), program.string()}},
  };
  bool met = true;
  for (const Row& row : rows) {
    const ChildCost cost = RunChild(row.args);
    const bool under = cost.peakKiB < boundKiB && cost.status == 0;
    std::printf("%-34s %10ld KiB %10ld KiB %8.2f s  goal under the bound: %s\n", row.what,
                cost.peakKiB, boundKiB, cost.seconds, Verdict(under));
    met = met && under;
  }
  return met;
}

// The time to the error of a file of `count` cases with a typo on its last line, beside
// wc -l of the same file, alternated round by round; and its peak memory.
bool MeasureManyCases(const std::string& cli, const fs::path& folder, int rounds, int count) {
  const std::string path = (folder / "many.txt").string();
  {
    std::ofstream out(path, std::ios::binary);
    for (int i = 1; i <= count; ++i) out << "case " << i << "\nanswer " << i % 4 << "\n";
    out << "verdikt ended\n";
  }
  const fs::path program = folder / "hostile.kvn";
  const std::vector<std::string> grade = {cli, "grade", "--cases", path, program.string()};
  const std::vector<std::string> wc = {"wc", "-l", path};
  std::vector<double> gradeTimes;
  std::vector<double> wcTimes;
  long peakKiB = 0;
  for (int round = 0; round < rounds; ++round) {
    const ChildCost graded = RunChild(grade);
    if (graded.status != 2) {
      std::printf("grade ended with status %d, not 2 (the typo)\n", graded.status);
      return false;
    }
    gradeTimes.push_back(graded.seconds);
    peakKiB = std::max(peakKiB, graded.peakKiB);
    wcTimes.push_back(RunChild(wc).seconds);
  }
  const double seconds = Median(gradeTimes);
  const std::string what = std::to_string(count) + " cases, typo last, vs wc -l";
  std::printf("%-34s %10.2f ms %10.2f ms %7.1fx  %ld KiB (file %ld KiB)  goal <= 5 s: %s\n",
              what.c_str(), seconds * 1e3, Median(wcTimes) * 1e3, seconds / Median(wcTimes),
              peakKiB, static_cast<long>(fs::file_size(path) / 1024), Verdict(seconds <= 5.0));
  return seconds <= 5.0;
}

// Peak memory and time of grade with cases that never end or are no cases file at all.
bool MeasureHostileCases(const std::string& cli, const fs::path& folder) {
  const std::string blank = (folder / "blank.txt").string();
  {
    std::ofstream out(blank, std::ios::binary);
    const std::string mebibyte(1024 * 1024, '\n');
    for (int i = 0; i < 100; ++i) out << mebibyte;
  }
  const std::string program = (folder / "hostile.kvn").string();
  struct Row {
    const char* what;
    std::vector<std::string> args;
    const char* input;
  };
  const std::string pipeline = "yes '#' | " + cli + " grade --cases - " + program;
  const Row rows[] = {
      {"100 MB of blank lines", {cli, "grade", "--cases", blank, program}, "/dev/null"},
      {"yes '#' | grade --cases -", {"sh", "-c", pipeline}, "/dev/null"},
      {"/dev/urandom as --cases -", {cli, "grade", "--cases", "-", program}, "/dev/urandom"},
  };
  bool met = true;
  for (const Row& row : rows) {
    const ChildCost cost = RunChild(row.args, row.input);
    const bool under = cost.peakKiB < kBoundBaseKiB && cost.status == 2;
    std::printf("%-34s %10ld KiB %8.2f s  status %d  goal under 64 MiB, stops: %s\n", row.what,
                cost.peakKiB, cost.seconds, cost.status, Verdict(under));
    met = met && under;
  }
  return met;
}

}  // namespace
}  // namespace korvane::bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1'000'000;
  const std::string cli = argc > 3 ? argv[3] : KORVANE_CLI_PATH;
  const fs::path folder = fs::temp_directory_path() / "korvane-grading-bench";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::printf("\nkorvane-cli grade and compare (%s), median of %d rounds\n", cli.c_str(), rounds);
  bool met = korvane::bench::MeasureGraderMemory(cli, folder);
  met = korvane::bench::MeasureManyCases(cli, folder, rounds, count) && met;
  met = korvane::bench::MeasureHostileCases(cli, folder) && met;
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  std::printf("%s\n", met ? "all grading goals met" : "some grading goal MISSED");
  return 0;
}
