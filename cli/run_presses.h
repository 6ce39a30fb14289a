// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "cli/answers.h"
#include "cli/cli.h"
#include "cli/options.h"
#include "interpreter/executor.h"
#include "window/headless_window.h"
#include "window/workbench.h"

namespace korvane::cli {

// The exit status of a run that a jump or skip left past the last line, ended by Stop.
inline constexpr int kExitPastEnd = 3;
// The exit status of a run that was still active after --max-presses presses, ended by Stop.
inline constexpr int kExitPressLimit = 4;

// How a run of korvane-cli ended.
enum class RunVerdict { kEnded, kEndedWithErrors, kStoppedPastEnd, kPressLimit };

// A verdict with its name in JSON and its exit status.
struct RunVerdictRow {
  RunVerdict verdict;
  std::string_view name;
  int status;
};
inline constexpr RunVerdictRow kRunVerdicts[] = {
    {RunVerdict::kEnded, "ended", kExitOk},
    {RunVerdict::kEndedWithErrors, "ended-with-errors", kExitFailed},
    {RunVerdict::kStoppedPastEnd, "stopped-past-end", kExitPastEnd},
    {RunVerdict::kPressLimit, "press-limit", kExitPressLimit},
};

// The row of `verdict`.
const RunVerdictRow& RowOf(RunVerdict verdict);

// The verdict's name in JSON ("ended", "ended-with-errors", "stopped-past-end",
// "press-limit").
std::string_view RunVerdictName(RunVerdict verdict);

// The verdict of that name; nullopt for any other text.
std::optional<RunVerdict> RunVerdictNamed(std::string_view name);

// The value of --max-presses in `args`: 0 when it is not given. nullopt, with the usage error
// of `command` on `err`, when it is not a count of at least 1 that fits.
std::optional<long long> ReadMaxPresses(const ParsedArguments& args, std::string_view command,
                                        std::ostream& err);

// What the presses of one run gave.
struct RunOutcome {
  RunVerdict verdict = RunVerdict::kEnded;  // kEnded for every run that ended at its last line
  long long presses = 0;                    // Execute presses, the start press included
  bool idleAtStart = false;                 // the start press did not start a run
  bool answersFailed = false;               // the answers failed: the run was abandoned
  bool wroteErrorLine = false;              // the run wrote an error line (ERROR#...)
  bool logLost = false;                     // the log could not be kept: the run was abandoned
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
// run after the press that asked for them, and so does a log that cannot be kept (the window's
// LogError()). Whether a run that ended wrote an error line is
// for the caller to tell from the log.
RunOutcome PressUntilIdle(Workbench& bench, const HeadlessWindow& window,
                          const AnswerSource* answers, long long maxPresses,
                          const PressFollower* follower = nullptr);

}  // namespace korvane::cli
