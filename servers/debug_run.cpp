// SPDX-License-Identifier: MIT
#include "servers/debug_run.h"

#include "interpreter/executor.h"
#include "interpreter/run_state.h"
#include "interpreter/step_back.h"
#include "language/letters.h"
#include "language/limits.h"
#include "window/display_text.h"
#include "window/watch_table.h"
#include "workbench/commands.h"
#include "workbench/program_file.h"

namespace korvane::servers {

DebugRun::DebugRun() : bench_(window_, files_) {
  SetUpWatch(bench_);
  window_.SetInputSource([this]() -> std::optional<std::string> {
    std::deque<std::string>* from = !givenAnswers_.empty()    ? &givenAnswers_
                                    : !launchAnswers_.empty() ? &launchAnswers_
                                                              : nullptr;
    if (from == nullptr) {
      if (!mayDismiss_ && !starvedPrompt_) {
        const std::vector<HeadlessWindow::InputOpening> openings = window_.InputOpenings();
        starvedPrompt_ = openings.empty() ? std::string() : openings.back().prompt;
      }
      return std::nullopt;
    }
    std::string answer = std::move(from->front());
    from->pop_front();
    taken_.push_back({from == &givenAnswers_, answer});
    return answer;
  });
}

bool DebugRun::Load(const std::string& path, std::string& reason) {
  ProgramFileRead read = ReadProgramFile(path, kMaxProgramLines, FileKinds::kRegularOnly);
  if (!read.ok) {
    reason = read.reason;
    return false;
  }
  window_.SetProgramText(read.text);
  return true;
}

DebugPress DebugRun::Press(bool mayDismiss) {
  DebugPress press;
  press.firstLogLine = window_.GetLogLineCount();
  mayDismiss_ = mayDismiss;
  starvedPrompt_.reset();
  taken_.clear();
  const std::int64_t errorLinesBefore = bench_.diagnostics.errorLinesWritten;
  ExecuteRemembered(bench_);
  if (starvedPrompt_) {
    StepBack(bench_);
    // The answers the press took go back where they came from, in their order.
    for (auto answer = taken_.rbegin(); answer != taken_.rend(); ++answer) {
      (answer->given ? givenAnswers_ : launchAnswers_).push_front(std::move(answer->text));
    }
    press.question = *starvedPrompt_;
    press.logLineEnd = press.firstLogLine;
    return press;
  }
  ++presses_;
  press.pressed = true;
  press.logLineEnd = window_.GetLogLineCount();
  press.wroteErrorLine = bench_.diagnostics.errorLinesWritten > errorLinesBefore;
  return press;
}

bool DebugRun::Back() {
  if (StepBack(bench_) != StepBackOutcome::kSteppedBack) return false;
  --presses_;
  return true;
}

void DebugRun::Stop() {
  RunWorkbenchCommand(bench_, CommandId::kStop);
}

bool DebugRun::Active() const {
  return IsRunning(bench_.run);
}

bool DebugRun::PastEnd() const {
  return IsRunning(bench_.run) && bench_.run.currentLine >= bench_.run.lineCount;
}

std::optional<int> DebugRun::NextLine() {
  const int next = korvane::NextLine(bench_);
  if (next == kNoLine) return std::nullopt;
  return next;
}

std::vector<std::pair<std::string, std::string>> DebugRun::WatchRows() const {
  std::vector<std::pair<std::string, std::string>> rows;
  for (int row = 1; row < HeadlessWindow::kWatchRows; ++row) {
    std::string name = window_.WatchCell(row, 0);
    if (name.empty()) continue;
    name.erase(0, name.find_first_not_of(' '));
    rows.emplace_back(std::move(name), window_.WatchCell(row, 1));
  }
  return rows;
}

std::optional<std::string> DebugRun::LetterValue(char letter) const {
  for (const auto& [name, value] : WatchRows()) {
    if (name.size() == 1 && name.front() == letter) return value;
  }
  return std::nullopt;
}

bool DebugRun::LogHoldsErrorLine() const {
  for (int i = 0; i < window_.GetLogLineCount(); ++i) {
    if (CodeOfErrorLine(window_.LogLineView(i))) return true;
  }
  return false;
}

}  // namespace korvane::servers
