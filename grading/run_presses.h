// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "grading/answers.h"
#include "interpreter/executor.h"
#include "window/headless_window.h"
#include "window/workbench.h"

namespace korvane {

// How a run pressed until idle ended.
enum class RunVerdict { kEnded, kEndedWithErrors, kStoppedPastEnd, kPressLimit };

// The verdict's name in reports and cases files ("ended", "ended-with-errors",
// "stopped-past-end", "press-limit").
std::string_view RunVerdictName(RunVerdict verdict);

// The verdict of that name; nullopt for any other text.
std::optional<RunVerdict> RunVerdictNamed(std::string_view name);

// What the presses of one run gave.
struct RunOutcome {
  // kEnded only for a run that ended at its last line and wrote no error line.
  RunVerdict verdict = RunVerdict::kEnded;
  long long presses = 0;        // Execute presses, the start press included
  bool idleAtStart = false;     // the start press did not start a run
  bool answersFailed = false;   // the answers failed: the run was abandoned
  bool wroteErrorLine = false;  // the run wrote an error line (ERROR#...)
};

// Who follows a run press by press: `press` gets each Execute press, with its number (1 for
// the start press) and its record, and `stop` each Stop the loop makes, with the log's line
// count before it. Either may be empty.
struct PressFollower {
  std::function<void(long long number, const PressRecord& record)> press;
  std::function<void(int firstLogLine)> stop;
};

// Presses Execute until the run is idle again. A press that leaves the run past the last
// line, where no press can reach the end test, is followed by Stop; so is the press that
// makes `maxPresses` (0: no cap) while the run is still active. Every press and the Stop go
// to `follower` when there is one. Answers that fail (when `answers` is given) abandon the
// run after the press that asked for them. A run that ended at its last line but wrote an
// error line, or never started, gets kEndedWithErrors.
RunOutcome PressUntilIdle(Workbench& bench, const HeadlessWindow& window, const Answers* answers,
                          long long maxPresses, const PressFollower* follower = nullptr);

}  // namespace korvane
