// SPDX-License-Identifier: MIT
// Measures korvane-cli as a grader uses it, side by side with what it is compared against:
// `check` over 1,000 small files in one call beside `wc -l` over the same files, `grade` of
// the same files on 5 cases beside one `check` of their folder, the peak memory of each
// command on a large file beside the file's size and on the most hostile program (a log of
// hundreds of megabytes), and the libraries the CLI links. Prints each figure with its goal.
// Usage: korvane_cli_bench [ROUNDS]
#include <unistd.h>

#include <algorithm>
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

// Writes 1,000 small programs (10 to 60 lines; every seventh one broken) into `folder`.
std::vector<std::string> WriteSmallPrograms(const fs::path& folder) {
  std::vector<std::string> paths;
  for (int i = 0; i < 1000; ++i) {
    std::string bytes = i % 7 == 0 ? "begin\r\n" : "";  // a second "begin" line
    bytes.append(GenerateProgramFile(10 + i % 51));
    // Built by appends: GCC 12 warns (-Wrestrict) wrongly on "p" + std::to_string(i) here.
    std::string name = "p";
    name.append(std::to_string(i)).append(".kvn");
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    paths.push_back(path.string());
  }
  return paths;
}

// A 32767-line program whose body lines are padded with blanks to 250 characters: about
// 8 MB, the largest file a program can come from without lines being cut.
fs::path WriteLargeProgram(const fs::path& folder) {
  const std::string text = GenerateProgram(32767);
  std::string bytes;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line.size() < 250 && line != "end." && line != "begin" && !line.starts_with("var")) {
      line.resize(250, ' ');
    }
    bytes += line;
    bytes += "\r\n";
    start = end + 1;
  }
  fs::path path = folder / "large.kvn";
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

const char* Verdict(bool met) {
  return met ? "met" : "MISSED";
}

// One check call over 1,000 files against wc -l over them, alternated round by round.
bool CompareWithWc(const std::string& cli, const fs::path& folder, int rounds) {
  const std::vector<std::string> files = WriteSmallPrograms(folder);
  std::vector<std::string> check = {cli, "check"};
  std::vector<std::string> wc = {"wc", "-l"};
  check.insert(check.end(), files.begin(), files.end());
  wc.insert(wc.end(), files.begin(), files.end());
  std::vector<double> checkTimes;
  std::vector<double> wcTimes;
  for (int round = 0; round < rounds; ++round) {
    checkTimes.push_back(RunChild(check).seconds);
    wcTimes.push_back(RunChild(wc).seconds);
  }
  const double ratio = Median(checkTimes) / Median(wcTimes);
  std::printf("%-34s %10.2f ms %10.2f ms %7.2fx  goal <= 3x: %s\n", "check of 1000 files vs wc -l",
              Median(checkTimes) * 1e3, Median(wcTimes) * 1e3, ratio, Verdict(ratio <= 3.0));
  return ratio <= 3.0;
}

// Writes the five cases of the grading benchmark: two answers for every readln line of the
// small programs (at most four of them), and one expected value besides the reference's.
std::string WriteGradingCases(const fs::path& folder) {
  std::string cases;
  for (int i = 1; i <= 5; ++i) {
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

// Grade of 1,000 small submissions on 5 cases against a reference, beside one check
// call over the same folder, alternated round by round.
bool CompareGradeWithCheck(const std::string& cli, const fs::path& folder, int rounds) {
  const fs::path submissions = folder / "submissions";
  fs::create_directories(submissions);
  WriteSmallPrograms(submissions);
  const fs::path reference = folder / "reference.kvn";
  std::ofstream(reference, std::ios::binary) << GenerateProgramFile(40);
  const std::vector<std::string> grade = {cli,
                                          "grade",
                                          "--cases",
                                          WriteGradingCases(folder),
                                          "--reference",
                                          reference.string(),
                                          submissions.string()};
  const std::vector<std::string> check = {cli, "check", submissions.string()};
  std::vector<double> gradeTimes;
  std::vector<double> checkTimes;
  for (int round = 0; round < rounds; ++round) {
    const ChildCost graded = RunChild(grade);
    if (graded.status != 1) {
      std::printf("grade ended with status %d, not 1 (some cases fail)\n", graded.status);
      return false;
    }
    gradeTimes.push_back(graded.seconds);
    checkTimes.push_back(RunChild(check).seconds);
  }
  const double ratio = Median(gradeTimes) / Median(checkTimes);
  std::printf("%-34s %10.2f ms %10.2f ms %7.2fx  goal <= 10x: %s\n",
              "grade 1000 files, 5 cases vs check", Median(gradeTimes) * 1e3,
              Median(checkTimes) * 1e3, ratio, Verdict(ratio <= 10.0));
  return ratio <= 10.0;
}

// Runs `args` and prints its peak memory under `label` against `goalMiB`; whether it ran and
// stayed within the goal.
bool PeakWithin(const std::string& label, const std::vector<std::string>& args, double sizeMiB,
                double goalMiB) {
  const ChildCost cost = RunChild(args);
  const double peakMiB = static_cast<double>(cost.peakKiB) / 1024.0;
  const bool ok = cost.status >= 0 && peakMiB <= goalMiB;
  std::printf("%-34s %10.1f MiB  file %6.1f MiB  goal <= %.1f MiB: %s\n", label.c_str(), peakMiB,
              sizeMiB, goalMiB, Verdict(ok));
  return ok;
}

// Peak memory of each command on the large file against 3x its size plus 6 MiB.
bool MeasureMemory(const std::string& cli, const fs::path& folder) {
  const fs::path large = WriteLargeProgram(folder);
  const double sizeMiB = static_cast<double>(fs::file_size(large)) / (1024.0 * 1024.0);
  const double goalMiB = 3 * sizeMiB + 6;
  bool met = true;
  for (const char* command : {"check", "run", "optimize"}) {
    const bool ok = PeakWithin(std::string("peak memory of ") + command,
                               {cli, command, large.string()}, sizeMiB, goalMiB);
    met = met && ok;
  }
  return met;
}

// Peak memory of every command on the most hostile program: 32764 readln( lines that each
// ask 122 times, so that a run logs hundreds of megabytes, against 64 MiB plus twice the file.
bool MeasureHostileMemory(const std::string& cli, const fs::path& folder) {
  const fs::path hostile = folder / "hostile.kvn";
  {
    std::string line = "readln(a";
    for (int i = 1; i < 122; ++i) line += ",a";
    line += ");\n";
    std::ofstream out(hostile, std::ios::binary);
    out << "var a;\nbegin\n";
    for (int i = 0; i < 32764; ++i) out << line;
    out << "end.";
  }
  const double sizeMiB = static_cast<double>(fs::file_size(hostile)) / (1024.0 * 1024.0);
  const double goalMiB = 64 + 2 * sizeMiB;
  std::vector<std::string> session = {cli, "session", hostile.string()};
  for (int i = 0; i < 20000; ++i) session.emplace_back("execute");
  session.push_back("save-log:" + (folder / "hostile.kvj").string());
  const std::vector<std::pair<const char*, std::vector<std::string>>> commands = {
      {"check", {cli, "check", hostile.string()}},
      {"check --json", {cli, "check", "--json", hostile.string()}},
      {"run", {cli, "run", hostile.string()}},
      {"run --json", {cli, "run", "--json", hostile.string()}},
      {"session, Save Log", session},
      {"optimize", {cli, "optimize", hostile.string()}},
  };
  bool met = true;
  for (const auto& [name, args] : commands) {
    const bool ok = PeakWithin(std::string("hostile program: ") + name, args, sizeMiB, goalMiB);
    met = met && ok;
  }
  return met;
}

// The CLI links no GUI library: no Qt, X11, Wayland or OpenGL among its needed libraries.
bool CheckLinkedLibraries(const std::string& cli) {
  const std::string command = "ldd '" + cli + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  std::string listing;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) listing += buffer;
  pclose(pipe);
  bool gui = false;
  for (const char* library : {"libQt", "libX11", "libxcb", "libwayland", "libGL", "libEGL"}) {
    gui = gui || listing.find(library) != std::string::npos;
  }
  std::printf("%-34s %s  goal none: %s\n", "GUI libraries linked by the CLI", gui ? "some" : "none",
              Verdict(!gui));
  return !gui;
}

}  // namespace
}  // namespace korvane::bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  const std::string cli = KORVANE_CLI_PATH;
  const fs::path folder =
      fs::temp_directory_path() / ("korvane-cli-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::printf("\nkorvane-cli, median of %d rounds side by side\n", rounds);
  bool met = korvane::bench::CompareWithWc(cli, folder, rounds);
  met = korvane::bench::CompareGradeWithCheck(cli, folder, rounds) && met;
  met = korvane::bench::MeasureMemory(cli, folder) && met;
  met = korvane::bench::MeasureHostileMemory(cli, folder) && met;
  met = korvane::bench::CheckLinkedLibraries(cli) && met;
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  std::printf("%s\n", met ? "all korvane-cli goals met" : "some korvane-cli goal MISSED");
  return 0;
}
