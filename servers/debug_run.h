// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "window/headless_window.h"
#include "window/workbench.h"
#include "workbench/outcome.h"
#include "workbench/system_files.h"

namespace korvane::servers {

// The exit statuses a debugged run ends with, those of korvane-cli run, which gives them.
struct RunEndStatuses {
  int ended = 0;            // the run ended at its last line without an error line
  int endedWithErrors = 0;  // it ended so, but wrote an error line
  int stoppedPastEnd = 0;   // a jump left it past the last line, and Stop ended it
  int pressLimit = 0;       // it reached the press limit, and Stop ended it
};

// What one press under the debugger did.
struct DebugPress {
  bool pressed = false;  // false: it was taken back to ask for an answer
  std::string question;  // the input dialog's prompt that had no answer
  int firstLogLine = 0;  // the log lines the press wrote
  int logLineEnd = 0;
  std::vector<std::string> errorLines;  // the error lines among them
};

// One program run press by press in a window without a screen, through the workbench's one
// door (Execute, Step Back, Stop) and shown from the outcomes it returns: every command the
// adapter gives is here. The input dialog takes the answers given while the run goes (first)
// and the launch's answers.
class DebugRun {
 public:
  DebugRun();

  // Loads the program file at `path` by the Open Text rule; false with `reason` when it
  // cannot be read.
  bool Load(const std::string& path, std::string& reason);

  // The launch's answers, one per input dialog opening.
  void SetAnswers(std::vector<std::string> answers) {
    launchAnswers_.assign(answers.begin(), answers.end());
  }
  // An answer for the next input dialog opening, before the launch's answers.
  void GiveAnswer(std::string answer) { givenAnswers_.push_back(std::move(answer)); }
  // The answers not yet taken.
  std::size_t AnswersLeft() const { return givenAnswers_.size() + launchAnswers_.size(); }

  // One Execute press. When it opens the input dialog with no answer left and `mayDismiss`
  // is false, the press is taken back as Step Back does and the dialog's prompt returned;
  // with `mayDismiss` the dialog is dismissed, as at the end of korvane-cli run's answers.
  DebugPress Press(bool mayDismiss);
  // Step Back: undoes the latest press; false when there is none (or another command ended
  // the history).
  bool Back();
  // The Stop button.
  void Stop();

  bool Active() const;
  // True while the run is active but a jump left it past the last line.
  bool PastEnd() const;
  // The line the next press handles; nullopt when none (idle or past the text).
  std::optional<int> NextLine();
  // The presses in force: made and not undone, the start press included.
  long long Presses() const { return static_cast<long long>(pressErrors_.size()); }
  int LineCount() const { return window_.GetProgramLineCount(); }

  // The filled Watch rows as the latest outcomes showed them, in row order; each name without
  // the blanks before it.
  std::vector<WatchRowShown> WatchRows() const;
  // The Watch row of the declared letter `letter`; nullopt when it is not declared.
  std::optional<WatchRowShown> LetterRow(char letter) const;
  // True when a press in force wrote an error line.
  bool WroteErrorLine() const;

  int LogLineCount() const { return window_.GetLogLineCount(); }
  std::string_view LogLine(int index) const { return window_.LogLineView(index); }

 private:
  // Where an answer taken during a press came from, to be given back when it is taken back.
  struct TakenAnswer {
    bool given;
    std::string text;
  };

  // Takes what `outcome` says about the run and the Watch.
  void Show(const Outcome& outcome);

  HeadlessWindow window_;
  SystemFiles files_;
  Workbench bench_;
  Outcome latest_;
  std::vector<WatchRowShown> rows_;       // by row, 0 the header
  std::vector<std::size_t> pressErrors_;  // the error lines of each press in force
  std::deque<std::string> givenAnswers_;
  std::deque<std::string> launchAnswers_;
  std::vector<TakenAnswer> taken_;
  bool mayDismiss_ = true;
  std::optional<std::string> starvedPrompt_;
};

}  // namespace korvane::servers
