#include "cli/run_command.h"

#include <istream>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/answers.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/cli_common.h"
#include "cli/run_presses.h"
#include "cli/run_trace.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/system_files.h"

namespace korvane::cli {
namespace {

// Every verdict of run, in the order the summary record counts them.
constexpr std::string_view kRunVerdictNames[] = {kRunVerdicts[0].name, kRunVerdicts[1].name,
                                                 kRunVerdicts[2].name, kRunVerdicts[3].name,
                                                 kUnreadableVerdict};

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
  PressFollower follower;
  if (options.trace) {
    trace.emplace(out, path, window);
    follower.press = [&trace](long long number, const PressRecord& record) {
      trace->Press(number, record);
    };
    follower.stop = [&trace](int firstLogLine) { trace->Stop(firstLogLine); };
  }
  const RunOutcome outcome =
      PressUntilIdle(bench, window, options.maxPresses, trace ? &follower : nullptr);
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

  const std::unique_ptr<AnswerLines> answers = OpenAnswers("run", options->answersFile, in, err);
  if (!answers) return kExitUsage;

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
