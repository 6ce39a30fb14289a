// SPDX-License-Identifier: MIT
#include "cli/session_command.h"

#include <memory>
#include <optional>
#include <ostream>

#include "cli/answers.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/cli_common.h"
#include "cli/session_steps.h"
#include "grading/json_output.h"
#include "interpreter/run_state.h"
#include "window/watch_table.h"
#include "workbench/program_file.h"
#include "workbench/system_files.h"

namespace korvane::cli {
namespace {

// Every step was carried out.
constexpr std::string_view kDone = "done";
// A step could not be carried out (a file step without its PATH) and was skipped.
constexpr std::string_view kStepSkipped = "step-skipped";
constexpr std::string_view kSessionVerdicts[] = {kDone, kStepSkipped, kUnreadableVerdict};
// The places of the verdicts in kSessionVerdicts, for the summary record.
constexpr std::size_t kDoneAt = 0;
constexpr std::size_t kStepSkippedAt = 1;
constexpr std::size_t kUnreadableAt = 2;

// Writes the session's JSON object after its last step, or of a file that cannot be read (with
// the reason why).
void WriteSessionJson(std::ostream& out, const std::string& file,
                      const std::vector<std::string>& stepWords, const HeadlessWindow& window,
                      const RunState* run, std::string_view verdict,
                      const std::string* unreadableReason) {
  JsonLineWriter writer(out);
  WriteFileFields(writer, file, "session");
  writer.Field("verdict", verdict);
  if (unreadableReason != nullptr) writer.Field("reason", Latin1ToUtf8(*unreadableReason));
  writer.Field("steps", LinesJson(stepWords));
  WriteLogField(writer, window);
  WriteErrorsField(writer, window);
  writer.Field("watch", WatchJson(window));
  // `run` is null when the file could not be read; the program is then an empty array, whatever
  // the window holds.
  writer.Field("program", run != nullptr ? LinesJson(window.ProgramLines()) : Json::array());
  // The null test must come first, since IsRunning is given the dereferenced pointer.
  const bool running = run != nullptr && IsRunning(*run);
  writer.Field("running", running);
  // Outside a run the field is null, so a reader cannot take a leftover line number for a current
  // one.
  writer.Field("currentLine", running ? Json(run->currentLine) : Json(nullptr));
  writer.End();
}

}  // namespace

int SessionCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  const bool watch = args.Has("watch");
  const bool program = args.Has("program");
  const bool json = args.Has("json");
  const std::optional<std::string> answersFile = args.Value("answers");
  if (args.operands.empty()) {
    ReportUsage(err, "session: no FILE given (try korvane-cli --help)");
    return kExitUsage;
  }
  const std::string& file = args.operands[0];
  if (!StandardInputNamedOnce("session", {file}, answersFile, err)) return kExitUsage;
  const std::vector<std::string> stepWords(args.operands.begin() + 1, args.operands.end());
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
  // The name the messages give the answers ("answers file in.txt: "), "" for standard input.
  std::string answersName;
  if (answersFile) {
    CommandAnswers opened = OpenCommandAnswers("session", answersFile, in, false, err);
    if (opened.source == nullptr) return kExitUsage;
    answers = std::move(opened.source);
    answersName = std::move(opened.name);
  }

  HeadlessWindow window;
  window.RecordInputOpenings(false);
  std::string reason;
  if (!LoadProgram(window, file, in, err, &reason)) {
    if (json) {
      WriteSessionJson(out, file, stepWords, window, nullptr, kUnreadableVerdict, &reason);
      WriteJsonLine(out, SummaryJson("session", kSessionVerdicts, {kUnreadableAt}));
    }
    return kExitUsage;
  }
  // The answers file answers a dialog opening for which no answer: or escape step waits.
  if (answers) window.SetInputSource([&answers] { return answers->Next(); });
  SystemFiles files;
  Workbench bench(window, files);
  SetUpWatch(bench);
  SessionContext context{window, bench, err};
  for (const ParsedStep& step : steps) {
    // A log that lost lines stops the session before any later step (Save Log) writes it.
    if (!LogWasKept(window, err)) return kExitUsage;
    step.step->run(context, step.argument);
    if (answers && answers->Failed()) {
      ReportUsage(err, "session: " + answersName + answers->Failure());
      return kExitUsage;
    }
  }
  if (!LogWasKept(window, err)) return kExitUsage;

  if (json) {
    const std::size_t verdict = context.status == kExitOk ? kDoneAt : kStepSkippedAt;
    WriteSessionJson(out, file, stepWords, window, &bench.run, kSessionVerdicts[verdict], nullptr);
    WriteJsonLine(out, SummaryJson("session", kSessionVerdicts, {verdict}));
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
