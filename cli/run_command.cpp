// SPDX-License-Identifier: MIT
#include "cli/run_command.h"

#include <istream>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/answers.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/cli_common.h"
#include "cli/run_options.h"
#include "cli/run_trace.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/program_file.h"
#include "workbench/system_files.h"

namespace korvane::cli {
namespace {

// Every verdict of run, in the order the summary record counts them: those of RunVerdict in
// its order, then "unreadable".
const std::string_view kRunVerdictNames[] = {
    RunVerdictName(RunVerdict::kEnded), RunVerdictName(RunVerdict::kEndedWithErrors),
    RunVerdictName(RunVerdict::kStoppedPastEnd), RunVerdictName(RunVerdict::kPressLimit),
    kUnreadableVerdict};
constexpr std::size_t kUnreadableAt = std::size(kRunVerdictNames) - 1;

// The options of one run command line.
struct RunOptions {
  bool watch = false;
  bool json = false;
  bool trace = false;
  long long maxPresses = 0;
  std::optional<std::string> answersFile;
  std::vector<std::string> files;
};

// Reads the run options; on a usage error reports it and returns nullopt.
std::optional<RunOptions> ReadRunOptions(const ParsedArguments& args, std::ostream& err) {
  RunOptions options;
  options.watch = args.Has("watch");
  options.json = args.Has("json");
  options.trace = args.Has("trace");
  options.answersFile = args.Value("answers");
  options.files = args.operands;
  const std::optional<long long> maxPresses = ReadMaxPresses(args, "run", err);
  if (!maxPresses) return std::nullopt;
  options.maxPresses = *maxPresses;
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
  if (!options.json && !options.trace) {
    window.SetLogSink([&out, &answers](std::string_view line) {
      if (answers.Failed()) return;
      WriteLine(out, line);
    });
  }
  SystemFiles files;
  Workbench bench(window, files);
  SetUpWatch(bench);
  std::optional<RunTrace> trace;
  PressFollower follower;
  if (options.trace) {
    trace.emplace(out, path, window, bench);
    follower.press = [&trace](long long number, const PressRecord& record) {
      trace->Press(number, record);
    };
    follower.stop = [&trace](int firstLogLine) { trace->Stop(firstLogLine); };
  }
  const RunOutcome outcome =
      PressUntilIdle(bench, window, &answers, options.maxPresses, trace ? &follower : nullptr);
  if (outcome.answersFailed) return {kExitUsage, false, kUnreadableAt, true};
  // A log with lost lines makes no record: the batch names the failure and stops.
  if (window.LogWrittenError() != 0) {
    return {kExitUsage, false, kUnreadableAt, true};
  }
  if (options.json) {
    JsonLineWriter writer(out);
    WriteFileFields(writer, path, "run");
    writer.Field("verdict", RunVerdictName(outcome.verdict));
    writer.Field("presses", outcome.presses);
    WriteErrorsField(writer, window);
    WriteLogField(writer, window);
    writer.Field("watch", WatchJson(window));
    writer.End();
  } else if (!options.trace && options.watch) {
    WriteWatch(window, out);
  }
  return {RunExitStatus(outcome.verdict), outcome.verdict == RunVerdict::kEnded,
          static_cast<std::size_t>(outcome.verdict)};
}

}  // namespace

int RunCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
               std::ostream& err) {
  const std::optional<RunOptions> options = ReadRunOptions(args, err);
  if (!options) return kExitUsage;

  const FileList files = ExpandFileArguments(options->files);
  // Every file gets the same answers from the first line on.
  const bool replay = files.files.size() > 1;
  const CommandAnswers opened = OpenCommandAnswers("run", options->answersFile, in, replay, err);
  AnswerSource* const answers = opened.source.get();
  const std::string& answersName = opened.name;
  if (answers == nullptr) return kExitUsage;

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
