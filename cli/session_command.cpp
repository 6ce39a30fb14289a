#include "cli/session_command.h"

#include <memory>
#include <optional>
#include <ostream>

#include "cli/answers.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/cli_common.h"
#include "cli/json_output.h"
#include "cli/session_steps.h"
#include "interpreter/run_state.h"
#include "workbench/program_file.h"
#include "workbench/watch_table.h"

namespace korvane::cli {
namespace {

// Writes the session's JSON object after its last step, or of a file that cannot be read.
void WriteSessionJson(std::ostream& out, const std::string& file,
                      const std::vector<std::string>& stepWords, const HeadlessWindow& window,
                      const RunState* run, const std::string* unreadableReason) {
  JsonLineWriter writer(out);
  WriteFileFields(writer, file, "session");
  if (unreadableReason != nullptr) {
    writer.Field("verdict", "unreadable");
    writer.Field("reason", Latin1ToUtf8(*unreadableReason));
  }
  writer.Field("steps", LinesJson(stepWords));
  WriteLogField(writer, window);
  WriteErrorsField(writer, window);
  writer.Field("watch", WatchJson(window));
  writer.Field("program", run != nullptr ? LinesJson(window.ProgramLines()) : Json::array());
  const bool running = run != nullptr && IsRunning(*run);
  writer.Field("running", running);
  writer.Field("currentLine", running ? Json(run->currentLine) : Json(nullptr));
  writer.End();
}

}  // namespace

int SessionCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool watch = false;
  bool program = false;
  bool json = false;
  std::optional<std::string> answersFile;
  std::size_t next = 0;
  for (; next < args.size() && args[next].starts_with("--"); ++next) {
    std::string value;
    const OptionMatch answers = MatchValueOption(args, next, "--answers", value);
    if (answers == OptionMatch::kMissingValue) {
      ReportUsage(err, "session: --answers needs a FILE (try korvane-cli --help)");
      return kExitUsage;
    }
    if (answers == OptionMatch::kMatched) {
      answersFile = value;
    } else if (args[next] == "--watch") {
      watch = true;
    } else if (args[next] == "--program") {
      program = true;
    } else if (args[next] == "--json") {
      json = true;
    } else {
      ReportUsage(err, "session: unknown option '" + args[next] + "' (try korvane-cli --help)");
      return kExitUsage;
    }
  }
  if (next == args.size()) {
    ReportUsage(err, "session: no FILE given (try korvane-cli --help)");
    return kExitUsage;
  }
  const std::string& file = args[next++];
  const std::vector<std::string> stepWords(args.begin() + static_cast<std::ptrdiff_t>(next),
                                           args.end());
  std::vector<ParsedStep> steps;
  for (const std::string& word : stepWords) {
    ParsedStep step = ParseSessionStep(word);
    if (step.step == nullptr) {
      ReportUsage(err, "session: unknown step '" + word + "' (try korvane-cli --help)");
      return kExitUsage;
    }
    steps.push_back(std::move(step));
  }
  std::unique_ptr<AnswerSource> answers;
  const std::string answersName = answersFile ? ShownPath(*answersFile) : "";
  if (answersFile) {
    AnswersFileOpen opened = OpenAnswersFile(*answersFile, false);
    if (opened.source == nullptr) {
      ReportUsage(err, "session: answers file " + answersName + ": " + opened.reason);
      return kExitUsage;
    }
    answers = std::move(opened.source);
  }

  HeadlessWindow window;
  window.RecordInputOpenings(false);
  std::string reason;
  if (!LoadProgram(window, file, err, &reason)) {
    if (json) WriteSessionJson(out, file, stepWords, window, nullptr, &reason);
    return kExitUsage;
  }
  // The answers file answers a dialog opening for which no answer: or escape step waits.
  if (answers) window.SetInputSource([&answers] { return answers->Next(); });
  Workbench bench(window);
  SetUpWatch(bench);
  SessionContext context{window, bench, err};
  for (const ParsedStep& step : steps) {
    step.step->run(context, step.argument);
    if (answers && answers->Failed()) {
      ReportUsage(err, "session: answers file " + answersName + ": " + answers->Failure());
      return kExitUsage;
    }
  }
  if (!LogWasKept(window, err)) return kExitUsage;

  if (json) {
    WriteSessionJson(out, file, stepWords, window, &bench.run, nullptr);
  } else {
    WriteLog(window, out);
    if (watch) WriteWatch(window, out);
    if (program) {
      out << "== Program\n";
      for (const std::string& line : window.ProgramLines()) WriteLine(out, line);
    }
  }
  out.flush();
  return context.status;
}

}  // namespace korvane::cli
