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
#include "grading/report_files.h"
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
  ReportSettings reportSettings;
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
  options.reportSettings.csvRaw = args.Has("csv-raw");
  options.json = args.Has("json");
  options.files = args.operands;
  const std::optional<long long> maxPresses = ReadMaxPresses(args, command, err);
  if (!maxPresses) return std::nullopt;
  options.maxPresses = *maxPresses;
  return options;
}

// A report file asked for: its format, its path, and whether it was written or named as not
// written.
struct ReportFile {
  const ReportFormat* format = nullptr;
  std::string path;
  bool settled = false;
};

// "grade: --junit PATH: what".
void ReportFileMessage(const ReportFile& report, const std::string& what, std::ostream& err) {
  ReportUsage(err, "grade: --" + std::string(report.format->name) + " " + ShownPath(report.path) +
                       ": " + what);
}

// Every input file of the grade command line, as the messages name it.
std::vector<InputFile> GradeInputs(const GradeOptions& options, const FileList& list) {
  std::vector<InputFile> inputs;
  for (const ListedFile& file : list.files) inputs.push_back({file.path, "the submission"});
  inputs.push_back({*options.cases, "the cases file"});
  if (options.reference) inputs.push_back({*options.reference, "the reference"});
  return inputs;
}

// The reports asked for by `options`, in the order of ReportFormats(), each checked before
// anything runs: no input of the command and no other report may be its file, and its
// temporary file can be created there (and is removed again: it is made anew once the
// report is written, so that nothing is left behind by a command ended meanwhile). Stale
// temporary files of ended saves in its folder are removed. nullopt, with a message, when a
// report cannot be written.
std::optional<std::vector<ReportFile>> CheckReports(const GradeOptions& options,
                                                    const std::vector<InputFile>& inputs,
                                                    std::ostream& err) {
  std::vector<ReportFile> reports;
  const std::span<const ReportFormat> formats = ReportFormats();
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (!options.reports[i]) continue;
    const ReportFile report{&formats[i], *options.reports[i]};
    if (const std::optional<InputFile> input = InputAtTarget(report.path, inputs)) {
      ReportFileMessage(report,
                        "it is " + input->role + " " + ShownPath(input->path) +
                            "; a report never replaces an input",
                        err);
      return std::nullopt;
    }
    for (const ReportFile& other : reports) {
      if (other.path == report.path || SameFile(other.path, report.path)) {
        ReportFileMessage(report, "it is the file of --" + std::string(other.format->name) + " too",
                          err);
        return std::nullopt;
      }
    }
    RemoveStaleTemporaries(report.path);
    ReplacingFile probe;
    if (!probe.Open(report.path)) {
      ReportFileMessage(report, probe.Reason(), err);
      return std::nullopt;
    }
    reports.push_back(report);
  }
  return reports;
}

// Writes every report from `graded`, each whole or with a message saying why not; false when
// any was not written.
bool WriteReports(std::vector<ReportFile>& reports, const GradedSubmissions& graded,
                  const ReportSettings& settings, std::ostream& err) {
  bool all = true;
  for (ReportFile& report : reports) {
    // The text is made first, so that the temporary file stands only while it is written.
    const std::string text = report.format->write(graded, settings);
    ReplacingFile file;
    report.settled = true;
    if (!file.Open(report.path) || !file.Write(text) ||
        file.Commit() == ReplacingFile::Outcome::kFailed) {
      ReportFileMessage(report, file.Reason(), err);
      all = false;
    }
  }
  return all;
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

// "COMMAND: the reference REF does not end its run WHAT ('VERDICT')".
void ReportUnendedReference(std::string_view command, const std::string& path,
                            const std::string& what, RunVerdict verdict, std::ostream& err) {
  ReportUsage(err, std::string(command) + ": the reference " + ShownPath(path) +
                       " does not end its run" + what + " ('" +
                       std::string(RunVerdictName(verdict)) + "')");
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
  ReferencePreparation preparation = PrepareCasesWithReference(window, cases, options.maxPresses);
  if (preparation.unended != nullptr) {
    ReportUnendedReference("grade", *options.reference,
                           " on case '" + ShownPath(preparation.unended->name) + "'",
                           preparation.unendedVerdict, err);
    return std::nullopt;
  }
  return std::move(preparation.cases);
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
  const FileList list = ExpandFileArguments(options->files);
  std::optional<std::vector<ReportFile>> reports =
      CheckReports(*options, GradeInputs(*options, list), err);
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
    return WriteReports(*reports, graded, options->reportSettings, err) ? kExitOk : kExitUsage;
  };
  int status = RunBatch(command, list, in, out, err);
  // A command that stopped early (its output or its log failed) names what it did not write.
  for (const ReportFile& report : *reports) {
    if (report.settled) continue;
    ReportFileMessage(report, "not written, as the command stopped before its end", err);
    status = kExitUsage;
  }
  return status;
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
  if (!ReferenceEnded(reference)) {
    ReportUnendedReference("compare", referencePath, "", reference.outcome.verdict, err);
    return kExitUsage;
  }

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
  const bool alike = RunsAgree(run, reference, difference);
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
