#include "cli/run_presses.h"

#include <charconv>

#include "cli/json_output.h"
#include "interpreter/run_state.h"

namespace korvane::cli {

const RunVerdictRow& RowOf(RunVerdict verdict) {
  for (const RunVerdictRow& row : kRunVerdicts) {
    if (row.verdict == verdict) return row;
  }
  return kRunVerdicts[0];
}

std::string_view RunVerdictName(RunVerdict verdict) {
  return RowOf(verdict).name;
}

std::optional<RunVerdict> RunVerdictNamed(std::string_view name) {
  for (const RunVerdictRow& row : kRunVerdicts) {
    if (row.name == name) return row.verdict;
  }
  return std::nullopt;
}

std::optional<long long> ParsePressCount(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

RunOutcome PressUntilIdle(Workbench& bench, const HeadlessWindow& window, long long maxPresses,
                          const PressFollower* follower) {
  RunOutcome outcome;
  const bool records = follower != nullptr && follower->press;
  const auto press = [&] {
    PressRecord record;
    Execute(bench, records ? &record : nullptr);
    ++outcome.presses;
    if (records) follower->press(outcome.presses, record);
  };
  const auto stop = [&](RunVerdict verdict) {
    const int firstLogLine = window.GetLogLineCount();
    Stop(bench);
    if (follower != nullptr && follower->stop) follower->stop(firstLogLine);
    outcome.verdict = verdict;
    return outcome;
  };
  press();  // the start press
  // Only a text too long to run leaves the start press idle, and the loader refuses those.
  bool anyError = !IsRunning(bench.run);
  while (IsRunning(bench.run)) {
    if (maxPresses > 0 && outcome.presses >= maxPresses) return stop(RunVerdict::kPressLimit);
    press();
    if (IsRunning(bench.run) && bench.run.currentLine >= bench.run.lineCount) {
      return stop(RunVerdict::kStoppedPastEnd);
    }
  }
  for (int i = 0; i < window.GetLogLineCount(); ++i) {
    if (ParseErrorLine(window.LogLineView(i))) anyError = true;
  }
  outcome.verdict = anyError ? RunVerdict::kEndedWithErrors : RunVerdict::kEnded;
  return outcome;
}

}  // namespace korvane::cli
