// SPDX-License-Identifier: MIT
#include "cli/run_presses.h"

#include <charconv>
#include <limits>
#include <ostream>

#include "cli/cli_common.h"
#include "interpreter/run_state.h"

namespace korvane::cli {
namespace {

// A press count of at least 1 written in decimal digits; nullopt otherwise.
std::optional<long long> ParsePressCount(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "10 " fails on its trailing space, and a number too large for
  // long long fails through the error code.
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

}  // namespace

// A verdict with no row falls back to the first row, so the returned reference always points into
// the table.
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

std::optional<long long> ReadMaxPresses(const ParsedArguments& args, std::string_view command,
                                        std::ostream& err) {
  const std::optional<std::string> presses = args.Value("max-presses");
  // PressUntilIdle takes 0 as no limit.
  if (!presses) return 0;
  const std::optional<long long> count = ParsePressCount(*presses);
  if (count) return count;
  // Digits alone that make no count are too many to count, not too few.
  const std::string& value = *presses;
  // The zero test keeps "0" and "00" out of this case: they parse but lie below 1.
  const bool tooLarge = !value.empty() &&
                        value.find_first_not_of("0123456789") == std::string::npos &&
                        value.find_first_not_of('0') != std::string::npos;
  ReportUsage(err, std::string(command) +
                       (tooLarge ? ": --max-presses takes at most " +
                                       std::to_string(std::numeric_limits<long long>::max()) +
                                       " presses (try korvane-cli --help)"
                                 : std::string(": --max-presses needs a number of presses of "
                                               "at least 1 (try korvane-cli --help)")));
  return std::nullopt;
}

// Makes the start press, then presses until the run is idle or a reason to give up appears. Limit
// and past-end exits go through Stop; a lost log or failed answers return at once and leave the
// run active in `bench`.
RunOutcome PressUntilIdle(Workbench& bench, const HeadlessWindow& window,
                          const AnswerSource* answers, long long maxPresses,
                          const PressFollower* follower) {
  RunOutcome outcome;
  // The counter belongs to `bench` and may already hold earlier error lines, so only its growth
  // during this call counts.
  const std::int64_t errorLinesBefore = bench.diagnostics.errorLinesWritten;
  const auto noteErrors = [&] {
    outcome.wroteErrorLine = bench.diagnostics.errorLinesWritten > errorLinesBefore;
  };
  const bool records = follower != nullptr && follower->press;
  const auto press = [&] {
    PressRecord record;
    Execute(bench, records ? &record : nullptr);
    ++outcome.presses;
    // The count is raised first, so the follower sees the start press as number 1.
    if (records) follower->press(outcome.presses, record);
  };
  const auto stop = [&](RunVerdict verdict) {
    // Taken before Stop, so the follower can tell the log lines Stop adds from earlier ones. Stop
    // itself is not counted as a press.
    const int firstLogLine = window.GetLogLineCount();
    Stop(bench);
    if (follower != nullptr && follower->stop) follower->stop(firstLogLine);
    outcome.verdict = verdict;
    noteErrors();
    return outcome;
  };
  const auto answersFailed = [answers] { return answers != nullptr && answers->Failed(); };
  press();  // the start press
  // Only a text too long to run leaves the start press idle, and the loader refuses those.
  outcome.idleAtStart = !IsRunning(bench.run);
  while (IsRunning(bench.run)) {
    if (window.LogError() != 0) {
      outcome.logLost = true;
      noteErrors();
      return outcome;
    }
    if (answersFailed()) {
      outcome.answersFailed = true;
      noteErrors();
      return outcome;
    }
    // Tested before the next press, so with a limit of 1 the start press is the only one, and Stop
    // follows if the run is still active.
    if (maxPresses > 0 && outcome.presses >= maxPresses) return stop(RunVerdict::kPressLimit);
    press();
    // Lines count from 0, so currentLine equal to lineCount is already past the end. Testing right
    // after the press lets this verdict win over the press limit when both apply.
    if (IsRunning(bench.run) && bench.run.currentLine >= bench.run.lineCount) {
      return stop(RunVerdict::kStoppedPastEnd);
    }
  }
  // The last press can both use up the answers' source with a failure and end the run, which the
  // test inside the loop would miss.
  outcome.answersFailed = answersFailed();
  noteErrors();
  return outcome;
}

}  // namespace korvane::cli
