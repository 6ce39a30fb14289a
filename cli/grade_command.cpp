// SPDX-License-Identifier: MIT
#include "cli/grade_command.h"

#include <memory>
#include <optional>
#include <ostream>
#include <span>

#include "cli/answers.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/cli_common.h"
#include "cli/file_list.h"
#include "cli/run_options.h"
#include "grading/cases_file.h"
#include "grading/grade_reports.h"
#include "grading/grading.h"
#include "grading/json_output.h"
#include "workbench/program_file.h"
#include "workbench/replacing_file.h"

namespace korvane::cli {
namespace {

// Every verdict of grade, in the order the summary record counts them (that of GradeVerdict).
const std::string_view kGradeVerdictNames[] = {GradeVerdictName(GradeVerdict::kPassed),
                                               GradeVerdictName(GradeVerdict::kFailed),
                                               GradeVerdictName(GradeVerdict::kUnreadable)};

// The options of one grade or compare command line.
struct GradeOptions {
  std::optional<std::string> cases;
  std::optional<std::string> reference;
  std::optional<std::string> answers;
  // The report file asked for of each of ReportFormats(), in its order (nullopt: none).
  std::vector<std::optional<std::string>> reports;
  long long maxPresses = 0;
  bool json = false;
  std::vector<std::string> files;
};

// Reads the options of `command` ("grade" or "compare") from its parsed command line; on a
// usage error reports it and returns nullopt.
std::optional<GradeOptions> ReadGradeOptions(const ParsedArguments& args, std::string_view command,
                                             std::ostream& err) {
  GradeOptions options;
  options.cases = args.Value("cases");
  options.reference = args.Value("reference");
  options.answers = args.Value("answers");
  for (const ReportFormat& format : ReportFormats()) {
    options.reports.push_back(args.Value(format.name));
  }
  options.json = args.Has("json");
  options.files = args.operands;
  const std::optional<long long> maxPresses = ReadMaxPresses(args, command, err);
  if (!maxPresses) return std::nullopt;
  options.maxPresses = *maxPresses;
  return options;
}

// A report file opened before anything is graded, so that a path that cannot be written
// stops the command before the work is done.
struct ReportFile {
  const ReportFormat* format = nullptr;
  std::string path;
  std::unique_ptr<ReplacingFile> file;
};

// "grade: --junit PATH: reason".
void ReportFileFailure(const ReportFile& report, std::ostream& err) {
  ReportUsage(err, "grade: --" + std::string(report.format->name) + " " + ShownPath(report.path) +
                       ": " + report.file->Reason());
}

// Opens every report asked for by `options`, in the order of ReportFormats(); nullopt, with a
// message, when one cannot be created.
std::optional<std::vector<ReportFile>> OpenReports(const GradeOptions& options, std::ostream& err) {
  std::vector<ReportFile> reports;
  const std::span<const ReportFormat> formats = ReportFormats();
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (!options.reports[i]) continue;
    ReportFile report{&formats[i], *options.reports[i], std::make_unique<ReplacingFile>()};
    if (!report.file->Open(report.path)) {
      ReportFileFailure(report, err);
      return std::nullopt;
    }
    reports.push_back(std::move(report));
  }
  return reports;
}

// Writes every opened report from `graded`; false, with a message, at the first that fails.
bool WriteReports(std::vector<ReportFile>& reports, const GradedSubmissions& graded,
                  const ReportSettings& settings, std::ostream& err) {
  for (ReportFile& report : reports) {
    if (!report.file->Write(report.format->write(graded, settings)) ||
        report.file->Commit() == ReplacingFile::Outcome::kFailed) {
      ReportFileFailure(report, err);
      return false;
    }
  }
  return true;
}

// Loads the reference into `window` and runs Syntax Check on it; false, with a message on
// `err`, when it cannot be read or fails the check.
bool LoadReference(HeadlessWindow& window, const std::string& path, std::string_view command,
                   std::istream& in, std::ostream& err) {
  if (!LoadProgram(window, path, in, err)) return false;
  const CheckResult check = CheckProgram(window);
  if (check.passed) return true;
  ReportUsage(err, std::string(command) + ": the reference " + ShownPath(path) +
                       " fails Syntax Check at stage " + std::to_string(check.failedStage) + ": " +
                       check.firstError);
  return false;
}

// False, with a message on `err`, when the reference's run did not end at its last line.
bool ReferenceEnded(const ProgramRun& run, const std::string& path, std::string_view what,
                    std::string_view command, std::ostream& err) {
  const RunVerdict verdict = run.outcome.verdict;
  if (verdict == RunVerdict::kEnded || verdict == RunVerdict::kEndedWithErrors) return true;
  ReportUsage(err, std::string(command) + ": the reference " + ShownPath(path) +
                       " does not end its run" + std::string(what) + " ('" +
                       std::string(RunVerdictName(verdict)) + "')");
  return false;
}

// The cases with what they expect: from the reference's runs when one is given. nullopt,
// with a message, when the reference cannot be used.
std::optional<std::vector<PreparedCase>> PrepareCases(const std::vector<GradeCase>& cases,
                                                      const GradeOptions& options, std::istream& in,
                                                      std::ostream& err) {
  std::vector<PreparedCase> prepared;
  if (!options.reference) {
    for (const GradeCase& source : cases) prepared.push_back(PrepareCase(source));
    return prepared;
  }
  HeadlessWindow window;
  if (!LoadReference(window, *options.reference, "grade", in, err)) return std::nullopt;
  for (const GradeCase& source : cases) {
    CaseAnswers answers(source.answers);
    ProgramRun run = RunProgram(window, answers, options.maxPresses);
    if (!ReferenceEnded(run, *options.reference, " on case '" + ShownPath(source.name) + "'",
                        "grade", err)) {
      return std::nullopt;
    }
    prepared.push_back(PrepareCase(source, std::move(run)));
  }
  return prepared;
}

}  // namespace

int GradeCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
                 std::ostream& err) {
  const std::optional<GradeOptions> options = ReadGradeOptions(args, "grade", err);
  if (!options) return kExitUsage;
  if (!options->cases) {
    ReportUsage(err, "grade: --cases CASES is needed (try korvane-cli --help)");
    return kExitUsage;
  }
  if (options->files.empty()) {
    ReportUsage(err, "grade: no FILE given (try korvane-cli --help)");
    return kExitUsage;
  }
  std::vector<std::string> programs = options->files;
  if (options->reference) programs.push_back(*options->reference);
  if (!StandardInputNamedOnce("grade", programs, options->cases, err)) return kExitUsage;
  const CasesFileRead read = ReadCasesFile(*options->cases, in);
  if (!read.ok) {
    ReportUsage(err, read.error);
    return kExitUsage;
  }
  std::optional<std::vector<ReportFile>> reports = OpenReports(*options, err);
  if (!reports) return kExitUsage;
  const std::optional<std::vector<PreparedCase>> prepared =
      PrepareCases(read.cases, *options, in, err);
  if (!prepared) return kExitUsage;

  GradedSubmissions graded;
  for (const GradeCase& source : read.cases) graded.caseNames.push_back(source.name);
  const bool json = options->json;
  BatchCommand command;
  command.name = "grade";
  command.json = json;
  command.headers = false;
  command.verdicts = kGradeVerdictNames;
  command.runFile = [&](HeadlessWindow& window, const std::string& path) {
    graded.results.push_back(GradeSubmission(window, path, *prepared, options->maxPresses));
    if (json) WriteJsonLine(out, GradeJson(graded.results.back()));
    const GradeVerdict verdict = VerdictOf(graded.results.back());
    const bool passed = verdict == GradeVerdict::kPassed;
    return FileOutcome{passed ? kExitOk : kExitFailed, passed, static_cast<std::size_t>(verdict)};
  };
  command.unreadableFile = [&](const std::string& path, const std::string& reason) {
    graded.results.push_back(UnreadableSubmission(path, reason));
    if (json) WriteJsonLine(out, GradeJson(graded.results.back()));
  };
  // The table, and the reports only once every line of the output is written.
  command.finish = [&] {
    if (!json) WriteGradeTable(out, graded.results);
    out.flush();
    if (!out) return kExitUsage;
    return WriteReports(*reports, graded, ReportSettings{}, err) ? kExitOk : kExitUsage;
  };
  return RunBatch(command, ExpandFileArguments(options->files), in, out, err);
}

int CompareCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  const std::optional<GradeOptions> options = ReadGradeOptions(args, "compare", err);
  if (!options) return kExitUsage;
  if (options->files.size() != 2) {
    ReportUsage(err, "compare: give the reference and one FILE (try korvane-cli --help)");
    return kExitUsage;
  }
  const std::string& referencePath = options->files[0];
  const std::string& path = options->files[1];
  if (!StandardInputNamedOnce("compare", options->files, options->answers, err)) {
    return kExitUsage;
  }
  // Both programs get the same answers from the first line on.
  const CommandAnswers opened = OpenCommandAnswers("compare", options->answers, in, true, err);
  AnswerSource* const answers = opened.source.get();
  const std::string& answersName = opened.name;
  if (answers == nullptr) return kExitUsage;
  const auto answersFailed = [&] {
    if (!answers->Failed()) return false;
    ReportUsage(err, "compare: " + answersName + answers->Failure());
    return true;
  };

  HeadlessWindow referenceWindow;
  if (!LoadReference(referenceWindow, referencePath, "compare", in, err)) return kExitUsage;
  HeadlessWindow window;
  if (!LoadProgram(window, path, in, err)) return kExitUsage;
  const ProgramRun reference = RunProgram(referenceWindow, *answers, options->maxPresses);
  if (answersFailed()) return kExitUsage;
  if (!ReferenceEnded(reference, referencePath, "", "compare", err)) return kExitUsage;

  Json object = FileJson(path, "compare");
  object["reference"] = Latin1ToUtf8(referencePath);
  object["referenceVerdict"] = RunVerdictName(reference.outcome.verdict);
  object["referencePresses"] = reference.outcome.presses;
  const CheckResult check = CheckProgram(window);
  if (!check.passed) {
    object["stage"] = "check";
    object["failedStage"] = check.failedStage;
    object["firstError"] = Latin1ToUtf8(check.firstError);
    object["verdict"] = nullptr;
    object["presses"] = 0;
    object["firstDifference"] = nullptr;
    if (options->json) {
      WriteJsonLine(out, object);
    } else {
      WriteLine(out, ShownPath(path) + ": the program fails Syntax Check at stage " +
                         std::to_string(check.failedStage) + ": " + check.firstError);
    }
    return kExitFailed;
  }
  const ProgramRun run = RunProgram(window, *answers, options->maxPresses);
  if (answersFailed()) return kExitUsage;
  const std::optional<FirstDifference> difference = FindFirstDifference(run, reference);
  const bool alike = !difference && run.outcome.verdict == reference.outcome.verdict;
  if (options->json) {
    object["stage"] = "run";
    object["failedStage"] = nullptr;
    object["firstError"] = nullptr;
    object["verdict"] = RunVerdictName(run.outcome.verdict);
    object["presses"] = run.outcome.presses;
    object["firstDifference"] = FirstDifferenceJson(difference);
    WriteJsonLine(out, object);
  } else {
    const auto ran = [](const ProgramRun& which) {
      return std::string(RunVerdictName(which.outcome.verdict)) + " after " +
             std::to_string(which.outcome.presses) + " presses";
    };
    WriteLine(out, "reference " + ShownPath(referencePath) + ": " + ran(reference));
    WriteLine(out, ShownPath(path) + ": " + ran(run));
    WriteLine(out, difference ? "first difference: " + DescribeDifference(*difference)
                              : std::string("no difference: every variable of the reference "
                                            "took the same values in the same order"));
  }
  return alike ? kExitOk : kExitFailed;
}

}  // namespace korvane::cli
