#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli.h"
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

// A press count of at least 1 written in decimal digits (the value of --max-presses);
// nullopt otherwise.
std::optional<long long> ParsePressCount(const std::string& text);

// What the presses of one run gave.
struct RunOutcome {
  RunVerdict verdict = RunVerdict::kEnded;
  long long presses = 0;  // Execute presses, the start press included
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
// makes `maxPresses` (0: no cap) while the run is still active. A run that ended at its last
// line is "ended with errors" when `window`'s log holds an error line. Every press and the
// Stop go to `follower` when there is one.
RunOutcome PressUntilIdle(Workbench& bench, const HeadlessWindow& window, long long maxPresses,
                          const PressFollower* follower = nullptr);

}  // namespace korvane::cli
