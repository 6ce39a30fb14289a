#include "cli/run_command.h"

#include <charconv>
#include <istream>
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
  RunVerdict verdict = RunVerdict::kEnded;
  long long presses = 0;  // Execute presses, the start press included
};

// Presses Execute until the run is idle again. A press that leaves the run past the last
// line, where no press can reach the end test, is followed by Stop; so is the press that
// makes `maxPresses` (0: no cap) while the run is still active. A run that ended at its last
// line is "ended with errors" when it wrote an error line. Every press and the Stop go
// into `trace` when there is one.
RunOutcome PressUntilIdle(Workbench& bench, const HeadlessWindow& window, long long maxPresses,
                          RunTrace* trace) {
  RunOutcome outcome;
  const std::int64_t errorLinesBefore = bench.diagnostics.errorLinesWritten;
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
  bool anyError = !IsRunning(bench.run);
  while (IsRunning(bench.run)) {
    if (maxPresses > 0 && outcome.presses >= maxPresses) return stop(RunVerdict::kPressLimit);
    press();
    if (IsRunning(bench.run) && bench.run.currentLine >= bench.run.lineCount) {
      return stop(RunVerdict::kStoppedPastEnd);
    }
  }
  if (bench.diagnostics.errorLinesWritten > errorLinesBefore) anyError = true;
  outcome.verdict = anyError ? RunVerdict::kEndedWithErrors : RunVerdict::kEnded;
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
      ReportUsage(err,
                  "run: --max-presses needs a number of presses of at least 1 "
                  "(try korvane-cli --help)");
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

// Runs a loaded file; the log lines (and the Watch rows), or with --json one object; with
// --trace first one record per press (and alone: no log).
FileOutcome RunFile(HeadlessWindow& window, const std::string& path, const RunOptions& options,
                    AnswerLines& answers, std::ostream& out) {
  std::size_t nextAnswer = 0;
  window.SetInputSource([&answers, &nextAnswer] { return answers.Line(nextAnswer++); });
  SystemFiles files;
  Workbench bench(window, files);
  SetUpWatch(bench);
  std::optional<RunTrace> trace;
  if (options.trace) trace.emplace(out, path, window);
  const RunOutcome outcome =
      PressUntilIdle(bench, window, options.maxPresses, trace ? &*trace : nullptr);
  const RunVerdictRow& row = RowOf(outcome.verdict);
  if (options.json) {
    Json object = FileJson(path, "run");
    object["verdict"] = row.name;
    object["presses"] = outcome.presses;
    object["errors"] = ErrorsJson(window);
    object["log"] = LogJson(window);
    object["watch"] = WatchJson(window);
    WriteJsonLine(out, object);
  } else if (!options.trace) {
    WriteLog(window, out);
    if (options.watch) WriteWatch(window, out);
  }
  return {row.status, outcome.verdict == RunVerdict::kEnded, row.name};
}

}  // namespace

int RunCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
               std::ostream& err) {
  const std::optional<RunOptions> options = ReadRunOptions(args, err);
  if (!options) return kExitUsage;

  std::unique_ptr<AnswerLines> answers;
  if (options->answersFile && *options->answersFile != kStandardInput) {
    AnswersFileRead read = ReadAnswersFile(*options->answersFile);
    if (!read.ok) {
      ReportUsage(err, "run: answers file " + *options->answersFile + ": " + read.reason);
      return kExitUsage;
    }
    answers = std::make_unique<AnswerLines>(std::move(read.lines));
  } else {
    answers = std::make_unique<AnswerLines>(in);
  }

  BatchCommand command;
  command.name = "run";
  command.json = options->json;
  command.verdicts = kRunVerdictNames;
  command.unreadableFields = {
      {"presses", 0}, {"errors", Json::array()}, {"log", Json::array()}, {"watch", Json::array()}};
  command.runFile = [&](HeadlessWindow& window, const std::string& path) {
    return RunFile(window, path, *options, *answers, out);
  };
  return RunBatch(command, ExpandFileArguments(options->files), in, out, err);
}

}  // namespace korvane::cli
