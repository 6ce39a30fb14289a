// SPDX-License-Identifier: MIT
#include "servers/debug_run.h"

#include "language/limits.h"
#include "window/watch_table.h"
#include "workbench/commands.h"
#include "workbench/program_file.h"

namespace korvane::servers {

// Drives a workbench in a headless window by three commands and keeps a picture of the run from
// their outcomes. Press, Back and Stop hand each outcome they accept to Show, and the queries read
// what it stored. The window calls the input source set here during a press; it feeds queued
// answers and notes a prompt that found none, upon which Press undoes the press. The source
// captures this object, so a DebugRun must stay at its address.
DebugRun::DebugRun() : bench_(window_, files_), rows_(HeadlessWindow::kWatchRows) {
  SetUpWatch(bench_);
  window_.SetInputSource([this]() -> std::optional<std::string> {
    std::deque<std::string>* from = !givenAnswers_.empty()    ? &givenAnswers_
                                    : !launchAnswers_.empty() ? &launchAnswers_
                                                              : nullptr;
    if (from == nullptr) {
      // Keeps the first prompt that found no answer; the press still runs on and is undone
      // afterwards.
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

void DebugRun::Show(const Outcome& outcome) {
  latest_ = outcome;
  for (const WatchRowShown& row : outcome.watchRows) {
    // Row 0 is the header and is skipped. Rows the outcome does not mention keep their earlier
    // content.
    if (row.row > 0 && static_cast<std::size_t>(row.row) < rows_.size()) {
      rows_[static_cast<std::size_t>(row.row)] = row;
    }
  }
}

DebugPress DebugRun::Press(bool mayDismiss) {
  DebugPress press;
  mayDismiss_ = mayDismiss;
  starvedPrompt_.reset();
  taken_.clear();
  const Outcome pressed = RunCommand(bench_, CommandId::kExecute);
  press.firstLogLine = pressed.firstLogLine;
  if (starvedPrompt_) {
    Show(RunCommand(bench_, CommandId::kStepBack));
    // The answers the press took go back where they came from, in their order.
    for (auto answer = taken_.rbegin(); answer != taken_.rend(); ++answer) {
      (answer->given ? givenAnswers_ : launchAnswers_).push_front(std::move(answer->text));
    }
    press.question = *starvedPrompt_;
    press.logLineEnd = press.firstLogLine;
    return press;
  }
  Show(pressed);
  // Pushed even when 0, since the length of this list is the number of presses in force.
  pressErrors_.push_back(pressed.errors.size());
  press.pressed = true;
  press.logLineEnd = pressed.logLineEnd;
  for (const ErrorLineWritten& error : pressed.errors) press.errorLines.push_back(error.text);
  return press;
}

bool DebugRun::Back() {
  const Outcome back = RunCommand(bench_, CommandId::kStepBack);
  // A refused Step Back leaves the shown state and the press count as they were.
  if (back.stepBack != StepBackOutcome::kSteppedBack) return false;
  Show(back);
  // Drops the undone press's errors too, so they no longer count in WroteErrorLine.
  if (!pressErrors_.empty()) pressErrors_.pop_back();
  return true;
}

void DebugRun::Stop() {
  Show(RunCommand(bench_, CommandId::kStop));
}

bool DebugRun::Active() const {
  return latest_.running;
}

bool DebugRun::PastEnd() const {
  return latest_.running && latest_.pastTheLastLine;
}

std::optional<int> DebugRun::NextLine() {
  if (!latest_.running || latest_.nextLine == kNoLine) return std::nullopt;
  return latest_.nextLine;
}

std::vector<WatchRowShown> DebugRun::WatchRows() const {
  std::vector<WatchRowShown> rows;
  for (const WatchRowShown& row : rows_) {
    if (row.name.empty()) continue;
    WatchRowShown shown = row;
    shown.name.erase(0, shown.name.find_first_not_of(' '));
    rows.push_back(std::move(shown));
  }
  return rows;
}

std::optional<WatchRowShown> DebugRun::LetterRow(char letter) const {
  for (const WatchRowShown& row : WatchRows()) {
    if (row.name.size() == 1 && row.name.front() == letter) return row;
  }
  return std::nullopt;
}

bool DebugRun::WroteErrorLine() const {
  for (const std::size_t errors : pressErrors_) {
    if (errors > 0) return true;
  }
  return false;
}

}  // namespace korvane::servers
