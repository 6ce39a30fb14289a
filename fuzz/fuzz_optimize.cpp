// SPDX-License-Identifier: MIT
// Runs Optimize over an arbitrary program text (the sanitizers and the library's checked
// containers catch any read outside the optimizer's tables). Properties: the log is at most
// 1000 OPTIMIZATION_ERROR lines, then the count of the rest only when 1000 were shown, then
// "MESSAGE: Program has been optimized"; the new line 0 is a declaration of sorted letters that
// keeps every letter the old line 0 declared; the text grows by exactly one line per spare
// letter taken, so by at most 26 minus the letters declared; every line is in normalised form;
// and a text that passed all four stages of Syntax Check still passes them. A text of more
// lines than a program may have, or one whose optimized text would have more, is refused with
// its one message line last and left as it was: no text over the limit is ever made. Built as
// fuzz_optimize_long, it works on texts of up to 9 MiB made of a piece repeated
// (fuzz/long_input.h), which reach the longest programs and the limit.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "checker/syntax_check.h"
#include "fuzz/long_input.h"
#include "language/limits.h"
#include "language/line_classifier.h"
#include "optimizer/optimize.h"
#include "window/headless_window.h"
#include "window/program_reader.h"
#include "window/workbench.h"
#include "workbench/system_files.h"

namespace {

using Letters = korvane::LetterTable<bool>;

// The letters line 0 of `window` declares: every letter after its first four characters, as
// the optimizer reads the declaration.
Letters DeclaredLetters(const korvane::HeadlessWindow& window) {
  std::string buffer;
  std::string storage;
  const std::string line(
      korvane::ReadNormalizedLine(window, 0, window.GetProgramLineCount(), buffer, storage));
  Letters letters{};
  for (std::size_t at = 4; at < line.size(); ++at) {
    if (korvane::IsLetter(line[at])) letters[korvane::LetterIndex(line[at])] = true;
  }
  return letters;
}

int CountOf(const Letters& letters) {
  int count = 0;
  for (const bool taken : letters) count += taken ? 1 : 0;
  return count;
}

// True when `text` passes all four stages of Syntax Check.
bool PassesCheck(std::string_view text) {
  korvane::HeadlessWindow window;
  window.SetProgramText(text);
  korvane::SystemFiles files;
  korvane::Workbench bench(window, files);
  return korvane::SyntaxCheck(bench).outcome == korvane::CheckVerdict::Outcome::kPassed;
}

// The longest text the long-input mode makes: past the longest program of the longest lines.
constexpr std::size_t kMaxBytes = 9 * 1024 * 1024;

// The message that refuses a result of `lines` lines, without its count.
bool IsResultTooLongLine(const std::string& line, int& lines) {
  constexpr std::string_view kStart = "MESSAGE: The optimized text would have ";
  const std::string end = " lines, more than the " + std::to_string(korvane::kMaxProgramLines) +
                          " a program may have; it has not been optimized";
  if (!line.starts_with(kStart) || !line.ends_with(end)) return false;
  lines = std::atoi(line.c_str() + kStart.size());
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = korvane::fuzz::Expanded(
      std::string_view(reinterpret_cast<const char*>(data), size), kMaxBytes);
  korvane::HeadlessWindow window;
  window.SetProgramText(input);
  const int before = window.GetProgramLineCount();
  if (before > korvane::kMaxProgramLines) {
    const std::vector<std::string> text = window.ProgramLines();
    korvane::SystemFiles files;
    korvane::Workbench bench(window, files);
    if (korvane::Optimize(bench) || window.ProgramLines() != text ||
        window.LogLines() !=
            std::vector<std::string>{korvane::TextTooLongMessage(before, "optimized")}) {
      std::abort();
    }
    return 0;
  }
  const bool passedBefore = PassesCheck(input);
  const Letters declaredBefore = DeclaredLetters(window);
  const std::vector<std::string> text = window.ProgramLines();
  korvane::SystemFiles files;
  korvane::Workbench bench(window, files);
  if (!korvane::Optimize(bench)) {
    // Only a result over the limit is refused, after the error lines, and nothing changes.
    const auto& log = window.LogLines();
    int lines = 0;
    if (log.empty() || !IsResultTooLongLine(log.back(), lines) ||
        lines <= korvane::kMaxProgramLines || lines > before + 26 - CountOf(declaredBefore) ||
        window.ProgramLines() != text) {
      std::abort();
    }
    return 0;
  }
  if (window.GetProgramLineCount() > korvane::kMaxProgramLines) std::abort();

  const auto& log = window.LogLines();
  std::size_t errors = 0;
  while (errors < log.size() &&
         log[errors] == "ERROR#30: LINE#__ VARIABLE:_ DESCRIPTION:OPTIMIZATION_ERROR") {
    ++errors;
  }
  if (errors > 1000 || log.empty() || log.back() != "MESSAGE: Program has been optimized") {
    std::abort();
  }
  if (log.size() == errors + 2) {
    const std::string& count = log[errors];
    if (errors != 1000 || !count.starts_with("MESSAGE: ") ||
        !count.ends_with(" more OPTIMIZATION_ERROR lines are not shown")) {
      std::abort();
    }
  } else if (log.size() != errors + 1) {
    std::abort();
  }

  const auto& lines = window.ProgramLines();
  const int after = static_cast<int>(lines.size());
  if (korvane::ClassifyLine(lines[0]) != korvane::StatementKind::MST_VAR) std::abort();
  for (std::size_t at = 6; at + 1 < lines[0].size(); at += 2) {
    if (lines[0][at] <= lines[0][at - 2]) std::abort();  // strictly ascending letters
  }
  const Letters declaredAfter = DeclaredLetters(window);
  for (std::size_t k = 1; k <= korvane::kLetterCount; ++k) {
    if (declaredBefore[k] && !declaredAfter[k]) std::abort();
  }
  // One computing line per spare letter taken, and no more spare letters than were free.
  const int taken = CountOf(declaredAfter) - CountOf(declaredBefore);
  if (after != before + taken || taken > 26 - CountOf(declaredBefore)) std::abort();
  // Pairs left unmerged are reported only when no letter was left to take.
  if (errors > 0 && CountOf(declaredAfter) != 26) std::abort();
  for (const std::string& line : lines) {
    // A normalised line comes back unchanged (the break keeps one- and two-character lines).
    if (korvane::NormalizeLine(line + "\r\n") != line) std::abort();
  }
  if (passedBefore) {
    std::string optimized;
    for (const std::string& line : lines) optimized += line + "\n";
    optimized.pop_back();
    if (!PassesCheck(optimized)) std::abort();
  }
  return 0;
}
