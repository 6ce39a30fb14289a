// SPDX-License-Identifier: MIT
// Runs Syntax Check over an arbitrary program text. Properties: every log line is a stage
// message or an error line of the exact form with a code the checker raises (1 to 26), its own
// name, a line inside the text (or "__") and a letter or '_' as its variable; the stages come
// in order, every stage that reports an error line fails, and the log ends with the verdict of
// the stage it stopped at. The check reads only: the text is unchanged afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "checker/syntax_check.h"
#include "fuzz/log_forms.h"
#include "window/headless_window.h"
#include "window/workbench.h"
#include "workbench/system_files.h"

namespace {

constexpr std::string_view kStageNames[] = {"First", "Second", "Third", "Fourth"};

// True when `line` is an error line the checker may write about a text of `lineCount` lines.
bool IsCheckerErrorLine(std::string_view line, int lineCount) {
  const auto parts = korvane::fuzz::ParseErrorLine(line);
  return parts && parts->code >= 1 &&
         parts->code <= static_cast<int>(korvane::ErrorCode::UNREFERENCED_VARIABLE) &&
         parts->line < lineCount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvane::HeadlessWindow window;
  window.SetProgramText(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<std::string> before = window.ProgramLines();
  const int lineCount = window.GetProgramLineCount();
  korvane::SystemFiles files;
  korvane::Workbench bench(window, files);
  const korvane::CheckVerdict verdict = korvane::SyntaxCheck(bench);
  if (window.ProgramLines() != before) std::abort();

  const auto& log = window.LogLines();
  std::size_t at = 0;
  for (std::size_t stage = 0; stage < 4; ++stage) {
    const std::string name(kStageNames[stage]);
    if (at >= log.size() || log[at] != "MESSAGE: " + name + " stage of checking...") std::abort();
    ++at;
    const std::size_t firstError = at;
    while (at < log.size() && IsCheckerErrorLine(log[at], lineCount)) ++at;
    const bool reported = at > firstError;
    if (at >= log.size()) std::abort();
    if (log[at] == "MESSAGE: " + name + " stage of checking - FAILURE") {
      if (!reported) std::abort();  // a stage fails only through an error it reports
      if (at + 2 != log.size() || log[at + 1] != "MESSAGE: Checking has been stopped") std::abort();
      if (verdict.outcome != korvane::CheckVerdict::Outcome::kFailed) std::abort();
      if (verdict.failedStage != static_cast<int>(stage) + 1) std::abort();
      return 0;
    }
    if (reported || log[at] != "MESSAGE: " + name + " stage of checking - SUCCESS") std::abort();
    ++at;
  }
  if (at != log.size() || verdict.outcome != korvane::CheckVerdict::Outcome::kPassed) std::abort();
  return 0;
}
