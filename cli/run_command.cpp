// SPDX-License-Identifier: MIT
#include "cli/run_command.h"

#include <charconv>
#include <istream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/answers.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/cli_common.h"
#include "cli/run_trace.h"
#include "interpreter/executor.h"
#include "interpreter/run_state.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/program_file.h"
#include "workbench/system_files.h"

namespace korvane::cli {
namespace {

// How a run of korvane-cli ended.
enum class RunVerdict { kEnded, kEndedWithErrors, kStoppedPastEnd, kPressLimit };

// The verdict's name in JSON and its exit status.
struct RunVerdictRow {
  RunVerdict verdict;
  std::string_view name;
  int status;
};
constexpr RunVerdictRow kRunVerdicts[] = {
    {RunVerdict::kEnded, "ended", kExitOk},
    {RunVerdict::kEndedWithErrors, "ended-with-errors", kExitFailed},
    {RunVerdict::kStoppedPastEnd, "stopped-past-end", kExitPastEnd},
    {RunVerdict::kPressLimit, "press-limit", kExitPressLimit},
};

// Every verdict of run, in the order the summary record counts them.
constexpr std::string_view kRunVerdictNames[] = {kRunVerdicts[0].name, kRunVerdicts[1].name,
                                                 kRunVerdicts[2].name, kRunVerdicts[3].name,
                                                 kUnreadableVerdict};

const RunVerdictRow& RowOf(RunVerdict verdict) {
  for (const RunVerdictRow& row : kRunVerdicts) {
    if (row.verdict == verdict) return row;
  }
  return kRunVerdicts[0];
}

// What the presses of one run gave.
struct RunOutcome {
  RunVerdict verdict = RunVerdict::kEnded;  // kEnded for every run that ended at its last line
  long long presses = 0;                    // Execute presses, the start press included
  bool idleAtStart = false;                 // the start press did not start a run
  bool answersFailed = false;               // the answers failed: the run was abandoned
};

// Presses Execute until the run is idle again. A press that leaves the run past the last
// line, where no press can reach the end test, is followed by Stop; so is the press that
// makes `maxPresses` (0: no cap) while the run is still active. Every press and the Stop go
// into `trace` when there is one. Answers that fail abandon the run after the press that asked
// for them.
RunOutcome PressUntilIdle(Workbench& bench, const HeadlessWindow& window,
                          const AnswerSource& answers, long long maxPresses, RunTrace* trace) {
  RunOutcome outcome;
  const auto press = [&] {
    PressRecord record;
    Execute(bench, trace != nullptr ? &record : nullptr);
    ++outcome.presses;
    if (trace != nullptr) trace->Press(outcome.presses, record);
  };
  const auto stop = [&](RunVerdict verdict) {
    const int firstLogLine = window.GetLogLineCount();
    Stop(bench);
    if (trace != nullptr) trace->Stop(firstLogLine);
    outcome.verdict = verdict;
    return outcome;
  };
  press();  // the start press
  // Only a text too long to run leaves the start press idle, and the loader refuses those.
  outcome.idleAtStart = !IsRunning(bench.run);
  while (IsRunning(bench.run)) {
    if (answers.Failed()) {
      outcome.answersFailed = true;
      return outcome;
    }
    if (maxPresses > 0 && outcome.presses >= maxPresses) return stop(RunVerdict::kPressLimit);
    press();
    if (IsRunning(bench.run) && bench.run.currentLine >= bench.run.lineCount) {
      return stop(RunVerdict::kStoppedPastEnd);
    }
  }
  outcome.answersFailed = answers.Failed();
  return outcome;
}

// The options of one run command line.
struct RunOptions {
  bool watch = false;
  bool json = false;
  bool trace = false;
  long long maxPresses = 0;
  std::optional<std::string> answersFile;
  std::vector<std::string> files;
};

// A press count of at least 1 written in decimal digits; nullopt otherwise.
std::optional<long long> ParsePressCount(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

// Reads the run options; on a usage error reports it and returns nullopt.
std::optional<RunOptions> ReadRunOptions(const ParsedArguments& args, std::ostream& err) {
  RunOptions options;
  options.watch = args.Has("watch");
  options.json = args.Has("json");
  options.trace = args.Has("trace");
  options.answersFile = args.Value("answers");
  options.files = args.operands;
  if (const std::optional<std::string> presses = args.Value("max-presses")) {
    const std::optional<long long> count = ParsePressCount(*presses);
    if (!count) {
      // Digits alone that make no count are too many to count, not too few.
      const std::string& value = *presses;
      const bool tooLarge = !value.empty() &&
                            value.find_first_not_of("0123456789") == std::string::npos &&
                            value.find_first_not_of('0') != std::string::npos;
      ReportUsage(err, tooLarge ? "run: --max-presses takes at most " +
                                      std::to_string(std::numeric_limits<long long>::max()) +
                                      " presses (try korvane-cli --help)"
                                : std::string("run: --max-presses needs a number of presses of "
                                              "at least 1 (try korvane-cli --help)"));
      return std::nullopt;
    }
    options.maxPresses = *count;
  }
  if (options.files.empty()) {
    ReportUsage(err, "run: no FILE given (try korvane-cli --help)");
    return std::nullopt;
  }
  if (!StandardInputNamedOnce("run", options.files, options.answersFile, err)) return std::nullopt;
  return options;
}

// Runs a loaded file; the log lines as they are made (then the Watch rows), or with --json one
// object; with --trace first one record per press (and alone: no log). Answers that fail end
// the output of the file there and stop the command.
FileOutcome RunFile(HeadlessWindow& window, const std::string& path, const RunOptions& options,
                    AnswerSource& answers, std::ostream& out) {
  answers.Restart();
  window.SetInputSource([&answers] { return answers.Next(); });
  bool anyError = false;
  if (!options.json && !options.trace) {
    window.SetLogSink([&out, &answers, &anyError](std::string_view line) {
      if (answers.Failed()) return;
      if (ParseErrorLine(line)) anyError = true;
      WriteLine(out, line);
    });
  }
  SystemFiles files;
  Workbench bench(window, files);
  SetUpWatch(bench);
  std::optional<RunTrace> trace;
  if (options.trace) trace.emplace(out, path, window);
  RunOutcome outcome =
      PressUntilIdle(bench, window, answers, options.maxPresses, trace ? &*trace : nullptr);
  if (outcome.answersFailed) return {kExitUsage, false, kUnreadableVerdict, true};
  window.ForEachLogLine([&anyError](std::string_view line) {
    if (ParseErrorLine(line)) anyError = true;
  });
  if (outcome.verdict == RunVerdict::kEnded && (anyError || outcome.idleAtStart)) {
    outcome.verdict = RunVerdict::kEndedWithErrors;
  }
  const RunVerdictRow& row = RowOf(outcome.verdict);
  if (options.json) {
    JsonLineWriter writer(out);
    WriteFileFields(writer, path, "run");
    writer.Field("verdict", row.name);
    writer.Field("presses", outcome.presses);
    WriteErrorsField(writer, window);
    WriteLogField(writer, window);
    writer.Field("watch", WatchJson(window));
    writer.End();
  } else if (!options.trace && options.watch) {
    WriteWatch(window, out);
  }
  return {row.status, outcome.verdict == RunVerdict::kEnded, row.name};
}

}  // namespace

int RunCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
               std::ostream& err) {
  const std::optional<RunOptions> options = ReadRunOptions(args, err);
  if (!options) return kExitUsage;

  const FileList files = ExpandFileArguments(options->files);
  // Every file gets the same answers from the first line on.
  const bool replay = files.files.size() > 1;
  std::unique_ptr<AnswerSource> answers;
  std::string answersName;
  if (options->answersFile && *options->answersFile != kStandardInput) {
    AnswersFileOpen opened = OpenAnswersFile(*options->answersFile, replay);
    answersName = "answers file " + ShownPath(*options->answersFile) + ": ";
    if (opened.source == nullptr) {
      ReportUsage(err, "run: " + answersName + opened.reason);
      return kExitUsage;
    }
    answers = std::move(opened.source);
  } else {
    answers = std::make_unique<AnswerSource>(in, replay);
  }

  BatchCommand command;
  command.name = "run";
  command.json = options->json;
  command.headers = !options->trace;
  command.verdicts = kRunVerdictNames;
  command.unreadableFields = {
      {"presses", 0}, {"errors", Json::array()}, {"log", Json::array()}, {"watch", Json::array()}};
  command.runFile = [&](HeadlessWindow& window, const std::string& path) {
    return RunFile(window, path, *options, *answers, out);
  };
  const int status = RunBatch(command, files, in, out, err);
  if (answers->Failed()) {
    ReportUsage(err, "run: " + answersName + answers->Failure());
    return kExitUsage;
  }
  return status;
}

}  // namespace korvane::cli
