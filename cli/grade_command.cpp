// SPDX-License-Identifier: MIT
#include "cli/grade_command.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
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
#include "grading/coderunner_report.h"
#include "grading/grade_reports.h"
#include "grading/gradescope_report.h"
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
  std::optional<std::string> gradescope;  // a results file, or a folder of them
  long long maxPresses = 0;
  bool json = false;
  bool coderunner = false;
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
  options.gradescope = args.Value("gradescope");
  options.json = args.Has("json");
  options.coderunner = args.Has("coderunner");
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

// Ends and commits every opened report; false, with a message, at the first that fails.
bool CommitReports(std::vector<ReportFile>& reports, const ReportContext& context,
                   std::size_t count, std::ostream& err) {
  for (ReportFile& report : reports) {
    if (!report.file->Write(report.format->tail(context, count)) ||
        report.file->Commit() == ReplacingFile::Outcome::kFailed) {
      ReportFileFailure(report, err);
      return false;
    }
  }
  return true;
}

// Where --gradescope writes: one results file for a single submission, created before
// anything is graded as the other report files are, or one file per submission in a folder
// (the path names a folder that exists).
struct GradescopeTarget {
  std::string path;
  bool folder = false;
  std::unique_ptr<ReplacingFile> file;  // the results file of a single submission
};

// "grade: --gradescope PATH: reason".
void ReportGradescopeFailure(const std::string& path, const std::string& reason,
                             std::ostream& err) {
  ReportUsage(err, "grade: --gradescope " + ShownPath(path) + ": " + reason);
}

// The target of --gradescope for `count` submissions; nullopt, with a message, for a file
// named for more than one submission or one that cannot be created.
std::optional<GradescopeTarget> OpenGradescopeTarget(const std::string& path, std::size_t count,
                                                     std::ostream& err) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return GradescopeTarget{path, true, nullptr};
  if (count > 1) {
    ReportGradescopeFailure(path,
                            std::to_string(count) +
                                " submissions need a folder, one results file each (try "
                                "korvane-cli --help)",
                            err);
    return std::nullopt;
  }
  GradescopeTarget target{path, false, std::make_unique<ReplacingFile>()};
  if (target.file->Open(path)) return target;
  ReportGradescopeFailure(path, target.file->Reason(), err);
  return std::nullopt;
}

// Writes the results of `result` for --gradescope; false, with a message, when the file
// cannot be written.
bool WriteGradescopeResults(GradescopeTarget& target, const SubmissionResult& result,
                            const ReportContext& context, std::ostream& err) {
  ReplacingFile inFolder;
  ReplacingFile& file = target.folder ? inFolder : *target.file;
  const std::string path =
      target.folder
          ? (std::filesystem::path(target.path) / GradescopeFileName(result.path)).string()
          : target.path;
  if ((!target.folder || file.Open(path)) &&
      file.Write(GradescopeResults(result, context.caseNames).dump(2) + "\n") &&
      file.Commit() != ReplacingFile::Outcome::kFailed) {
    return true;
  }
  ReportGradescopeFailure(path, file.Reason(), err);
  return false;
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

  if (options->json && options->coderunner) {
    ReportUsage(err,
                "grade: --json and --coderunner both write standard output (try korvane-cli "
                "--help)");
    return kExitUsage;
  }
  const FileList list = ExpandFileArguments(options->files);
  std::optional<GradescopeTarget> gradescope;
  if (options->gradescope) {
    gradescope = OpenGradescopeTarget(*options->gradescope, list.files.size(), err);
    if (!gradescope) return kExitUsage;
  }

  // Each submission goes to every output as soon as it is graded, and is not kept.
  ReportContext context;
  for (const GradeCase& source : read.cases) context.caseNames.push_back(source.name);
  char hostname[256] = {};
  if (::gethostname(hostname, sizeof hostname - 1) == 0) context.hostname = hostname;
  // A report whose file fails to take a part says so at its Commit.
  for (ReportFile& file : *reports) file.file->Write(file.format->head(context));
  const bool json = options->json;
  const bool coderunner = options->coderunner;
  std::optional<GradeTable> table;
  if (!json && !coderunner) {
    std::vector<std::string> paths;
    paths.reserve(list.files.size());
    for (const ListedFile& file : list.files) paths.push_back(file.path);
    table.emplace(out, paths);
  }
  std::size_t graded = 0;
  bool gradescopeFailed = false;
  const auto report = [&](const SubmissionResult& result) {
    if (json) WriteJsonLine(out, GradeJson(result));
    if (coderunner) WriteJsonLine(out, CodeRunnerResult(result));
    if (table) table->Add(result);
    for (ReportFile& file : *reports) {
      file.file->Write(file.format->submission(context, result, graded));
    }
    if (gradescope && !WriteGradescopeResults(*gradescope, result, context, err)) {
      gradescopeFailed = true;
    }
    ++graded;
  };
  BatchCommand command;
  command.name = "grade";
  command.json = json;
  command.headers = false;
  command.verdicts = kGradeVerdictNames;
  command.runFile = [&](HeadlessWindow& window, const std::string& path) {
    const SubmissionResult result = GradeSubmission(window, path, *prepared, options->maxPresses);
    report(result);
    const GradeVerdict verdict = VerdictOf(result);
    const bool passed = verdict == GradeVerdict::kPassed;
    return FileOutcome{passed ? kExitOk : kExitFailed, passed, static_cast<std::size_t>(verdict)};
  };
  command.unreadableFile = [&](const std::string& path, const std::string& reason) {
    report(UnreadableSubmission(path, reason));
  };
  // The table's failed cases, and the reports only once every line of the output is written.
  command.finish = [&] {
    int error = 0;
    if (table && !table->Finish(error)) {
      ReportUsage(err, "grade: the failed cases of the table cannot be kept: " +
                           std::string(std::strerror(error)));
      return kExitUsage;
    }
    out.flush();
    if (!out) return kExitUsage;
    const bool committed = CommitReports(*reports, context, graded, err);
    return committed && !gradescopeFailed ? kExitOk : kExitUsage;
  };
  return RunBatch(command, list, in, out, err);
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
