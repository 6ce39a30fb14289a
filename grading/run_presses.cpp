// SPDX-License-Identifier: MIT
#include "grading/run_presses.h"

#include "interpreter/run_state.h"

namespace korvane {
namespace {

// A verdict with its name.
struct RunVerdictNameRow {
  RunVerdict verdict;
  std::string_view name;
};
constexpr RunVerdictNameRow kRunVerdictNames[] = {
    {RunVerdict::kEnded, "ended"},
    {RunVerdict::kEndedWithErrors, "ended-with-errors"},
    {RunVerdict::kStoppedPastEnd, "stopped-past-end"},
    {RunVerdict::kPressLimit, "press-limit"},
};

}  // namespace

// A verdict without a row in the table falls back to "ended", so a new enum value needs its row
// too.
std::string_view RunVerdictName(RunVerdict verdict) {
  for (const RunVerdictNameRow& row : kRunVerdictNames) {
    if (row.verdict == verdict) return row.name;
  }
  return kRunVerdictNames[0].name;
}

std::optional<RunVerdict> RunVerdictNamed(std::string_view name) {
  for (const RunVerdictNameRow& row : kRunVerdictNames) {
    if (row.name == name) return row.verdict;
  }
  return std::nullopt;
}

RunOutcome PressUntilIdle(Workbench& bench, const HeadlessWindow& window, const Answers* answers,
                          long long maxPresses, const PressFollower* follower) {
  RunOutcome outcome;
  // Error lines are counted from here, so those the bench wrote before this run don't affect its
  // verdict.
  const std::int64_t errorLinesBefore = bench.diagnostics.errorLinesWritten;
  const auto finish = [&] {
    outcome.wroteErrorLine = bench.diagnostics.errorLinesWritten > errorLinesBefore;
    // Only kEnded is changed; a run that was stopped keeps its verdict even if it wrote error
    // lines.
    if (outcome.verdict == RunVerdict::kEnded && (outcome.wroteErrorLine || outcome.idleAtStart)) {
      outcome.verdict = RunVerdict::kEndedWithErrors;
    }
    return outcome;
  };
  const bool records = follower != nullptr && follower->press;
  const auto press = [&] {
    PressRecord record;
    Execute(bench, records ? &record : nullptr);
    ++outcome.presses;
    if (records) follower->press(outcome.presses, record);
  };
  const auto stop = [&](RunVerdict verdict) {
    // Taken before Stop, so the follower can tell the lines Stop logs from earlier ones.
    const int firstLogLine = window.GetLogLineCount();
    Stop(bench);
    if (follower != nullptr && follower->stop) follower->stop(firstLogLine);
    outcome.verdict = verdict;
    return finish();
  };
  const auto answersFailed = [answers] { return answers != nullptr && answers->Failed(); };
  press();  // the start press
  // Only a text too long to run leaves the start press idle, and the loader refuses those.
  outcome.idleAtStart = !IsRunning(bench.run);
  while (IsRunning(bench.run)) {
    if (answersFailed()) {
      outcome.answersFailed = true;
      // The run is left without a Stop and the verdict doesn't show the failure, so callers must
      // look at answersFailed.
      return finish();
    }
    // Tested before the next press: with a cap of 3, a run that goes idle on press 3 ends
    // normally, and one still active is stopped.
    if (maxPresses > 0 && outcome.presses >= maxPresses) return stop(RunVerdict::kPressLimit);
    press();
    // With 5 lines, a currentLine of 5 is past the end. This test comes before the cap, so it wins
    // when one press meets both.
    if (IsRunning(bench.run) && bench.run.currentLine >= bench.run.lineCount) {
      return stop(RunVerdict::kStoppedPastEnd);
    }
  }
  // The press that made the answers fail may also have ended the run, which the check inside the
  // loop would miss.
  outcome.answersFailed = answersFailed();
  return finish();
}

}  // namespace korvane
