// SPDX-License-Identifier: MIT
#include "cli/grade_command.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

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
#include "grading/report_files.h"
#include "grading/task_file.h"
#include "grading/task_grading.h"
#include "window/spilling_log.h"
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
  std::optional<std::string> task;
  std::optional<std::string> reference;
  std::optional<std::string> answers;
  // The report file asked for of each of ReportFormats(), in its order (nullopt: none).
  std::vector<std::optional<std::string>> reports;
  std::optional<std::string> gradescope;  // a results file, or a folder of them
  ReportSettings reportSettings;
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
  options.task = args.Value("task");
  options.reference = args.Value("reference");
  options.answers = args.Value("answers");
  for (const ReportFormat& format : ReportFormats()) {
    options.reports.push_back(args.Value(format.name));
  }
  options.gradescope = args.Value("gradescope");
  options.reportSettings.csvRaw = args.Has("csv-raw");
  options.json = args.Has("json");
  options.coderunner = args.Has("coderunner");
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

// The parts of every report so far, in the order they were made, each with the place of its
// report in front: kept as a log is (in an unnamed temporary file once they are long, so that
// nothing named is left behind by a command ended meanwhile, and in one bounded amount of
// memory however many reports there are).
class ReportParts {
 public:
  // Adds `text` to the report at `place`.
  void Add(std::size_t place, std::string_view text) {
    std::string part(1, static_cast<char>(place));
    part.append(text);
    parts_.Append(part);
  }

  // Calls `visit` with every part of the report at `place`, in order.
  void ForEach(std::size_t place, const std::function<void(std::string_view)>& visit) const {
    parts_.ForEach([&](std::string_view part) {
      if (static_cast<std::size_t>(static_cast<unsigned char>(part.front())) == place) {
        visit(part.substr(1));
      }
    });
  }

  // 0 when every part is kept, else the errno value of the failure.
  int Error() const { return parts_.WrittenError(); }

 private:
  SpillingLog parts_;
};

// "grade: --junit PATH: what".
void ReportFileMessage(const ReportFile& report, const std::string& what, std::ostream& err) {
  ReportUsage(err, "grade: --" + std::string(report.format->name) + " " + ShownPath(report.path) +
                       ": " + what);
}

// Every input file of the grade command line, as the messages name it.
std::vector<InputFile> GradeInputs(const GradeOptions& options, const std::string& casesPath,
                                   const TaskFile& task, const FileList& list) {
  std::vector<InputFile> inputs;
  for (const ListedFile& file : list.files) inputs.push_back({file.path, "the submission"});
  inputs.push_back({casesPath, options.task ? "the task file" : "the cases file"});
  if (options.reference) {
    inputs.push_back({*options.reference, "the reference"});
  } else if (!task.referencePath.empty()) {
    inputs.push_back({task.referencePath, "the reference"});
  }
  return inputs;
}

// Why a report target may not be written: it is one of `inputs` or one of `others` (the
// targets of the reports before it, with their options); "" when it may.
std::string ForbiddenTarget(const std::string& path, const std::vector<InputFile>& inputs,
                            const std::vector<std::pair<std::string, std::string>>& others) {
  if (const std::optional<InputFile> input = InputAtTarget(path, inputs)) {
    return "it is " + input->role + " " + ShownPath(input->path) +
           "; a report never replaces an input";
  }
  for (const auto& [option, other] : others) {
    if (other == path || SameFile(other, path)) return "it is the file of --" + option + " too";
  }
  return "";
}

// The reports asked for by `options`, in the order of ReportFormats(), each checked before
// anything runs: no input of the command and no other report may be its file, and its
// temporary file can be created there (and is removed again: it is made anew once the
// report is written). Stale temporary files of ended saves in its folder are removed.
// nullopt, with a message, when a report cannot be written.
std::optional<std::vector<ReportFile>> CheckReports(const GradeOptions& options,
                                                    const std::vector<InputFile>& inputs,
                                                    std::ostream& err) {
  std::vector<ReportFile> reports;
  std::vector<std::pair<std::string, std::string>> targets;
  const std::span<const ReportFormat> formats = ReportFormats();
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (!options.reports[i]) continue;
    ReportFile report{&formats[i], *options.reports[i]};
    const std::string forbidden = ForbiddenTarget(report.path, inputs, targets);
    if (!forbidden.empty()) {
      ReportFileMessage(report, forbidden, err);
      return std::nullopt;
    }
    RemoveStaleTemporaries(report.path);
    ReplacingFile probe;
    if (!probe.Open(report.path)) {
      ReportFileMessage(report, probe.Reason(), err);
      return std::nullopt;
    }
    targets.emplace_back(std::string(report.format->name), report.path);
    reports.push_back(std::move(report));
  }
  return reports;
}

// Ends and writes every report, each whole or with a message saying why not; false when any
// was not written.
bool CommitReports(std::vector<ReportFile>& reports, ReportParts& parts,
                   const ReportContext& context, std::size_t count, std::ostream& err) {
  for (std::size_t place = 0; place < reports.size(); ++place) {
    parts.Add(place, reports[place].format->tail(context, count));
  }
  bool all = true;
  for (std::size_t place = 0; place < reports.size(); ++place) {
    ReportFile& report = reports[place];
    report.settled = true;
    if (const int error = parts.Error(); error != 0) {
      ReportFileMessage(report, "not written, as it could not be kept: " + FileErrorReason(error),
                        err);
      all = false;
      continue;
    }
    ReplacingFile file;
    bool written = file.Open(report.path);
    parts.ForEach(place, [&](std::string_view part) { written = written && file.Write(part); });
    if (!written || file.Commit() == ReplacingFile::Outcome::kFailed) {
      ReportFileMessage(report, file.Reason(), err);
      all = false;
    }
  }
  return all;
}

// Where --gradescope writes: one results file for a single submission, created before
// anything is graded as the other report files are, or one file per submission in a folder
// (the path names a folder that exists).
struct GradescopeTarget {
  std::string path;
  bool folder = false;
};

// "grade: --gradescope PATH: reason".
void ReportGradescopeFailure(const std::string& path, const std::string& reason,
                             std::ostream& err) {
  ReportUsage(err, "grade: --gradescope " + ShownPath(path) + ": " + reason);
}

// The target of --gradescope for `count` submissions; nullopt, with a message, for a file
// named for more than one submission, one that is an input or another report's file, or one
// that cannot be created (its temporary file is made and removed again, as a report's is).
std::optional<GradescopeTarget> OpenGradescopeTarget(const std::string& path, std::size_t count,
                                                     const std::vector<InputFile>& inputs,
                                                     const std::vector<ReportFile>& reports,
                                                     std::ostream& err) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return GradescopeTarget{path, true};
  if (count > 1) {
    ReportGradescopeFailure(path,
                            std::to_string(count) +
                                " submissions need a folder, one results file each (try "
                                "korvane-cli --help)",
                            err);
    return std::nullopt;
  }
  std::vector<std::pair<std::string, std::string>> others;
  others.reserve(reports.size());
  for (const ReportFile& report : reports) {
    others.emplace_back(std::string(report.format->name), report.path);
  }
  const std::string forbidden = ForbiddenTarget(path, inputs, others);
  if (!forbidden.empty()) {
    ReportGradescopeFailure(path, forbidden, err);
    return std::nullopt;
  }
  RemoveStaleTemporaries(path);
  ReplacingFile probe;
  if (probe.Open(path)) return GradescopeTarget{path, false};
  ReportGradescopeFailure(path, probe.Reason(), err);
  return std::nullopt;
}

// Writes the results of `result` for --gradescope; false, with a message, when the file
// cannot be written.
bool WriteGradescopeResults(GradescopeTarget& target, const SubmissionResult& result,
                            const ReportContext& context, std::ostream& err) {
  ReplacingFile file;
  const std::string path =
      target.folder
          ? (std::filesystem::path(target.path) / GradescopeFileName(result.path)).string()
          : target.path;
  if (file.Open(path) && file.Write(GradescopeResults(result, context.caseNames).dump(2) + "\n") &&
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
  // LoadProgram has already written its message by the time it returns false, so nothing is added
  // here.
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
  if (options->cases && options->task) {
    ReportUsage(err, "grade: give --cases or --task, not both (try korvane-cli --help)");
    return kExitUsage;
  }
  if (!options->cases && !options->task) {
    ReportUsage(err, "grade: --cases CASES is needed (try korvane-cli --help)");
    return kExitUsage;
  }
  if (options->files.empty()) {
    ReportUsage(err, "grade: no FILE given (try korvane-cli --help)");
    return kExitUsage;
  }
  std::vector<std::string> programs = options->files;
  if (options->reference) programs.push_back(*options->reference);
  const std::string& casesPath = options->task ? *options->task : *options->cases;
  if (!StandardInputNamedOnce("grade", programs, casesPath, err)) return kExitUsage;
  // A task's cases, points, reference and press limit; what the command line gives wins.
  TaskFileRead read;
  if (options->task) {
    read = ReadTaskFile(casesPath, in);
  } else {
    CasesFileRead cases = ReadCasesFile(casesPath, in);
    read.ok = cases.ok;
    read.error = std::move(cases.error);
    read.task.cases = std::move(cases.cases);
  }
  if (!read.ok) {
    ReportUsage(err, read.error);
    return kExitUsage;
  }
  GradeOptions settled = *options;
  if (settled.maxPresses == 0) settled.maxPresses = read.task.maxPresses;
  if (options->json && options->coderunner) {
    ReportUsage(err,
                "grade: --json and --coderunner both write standard output (try korvane-cli "
                "--help)");
    return kExitUsage;
  }
  const FileList list = ExpandFileArguments(options->files);
  const std::vector<InputFile> inputs = GradeInputs(settled, casesPath, read.task, list);
  std::optional<std::vector<ReportFile>> reports = CheckReports(settled, inputs, err);
  if (!reports) return kExitUsage;
  std::optional<GradescopeTarget> gradescope;
  if (options->gradescope) {
    gradescope =
        OpenGradescopeTarget(*options->gradescope, list.files.size(), inputs, *reports, err);
    if (!gradescope) return kExitUsage;
  }
  std::optional<std::vector<PreparedCase>> prepared;
  if (options->task && !options->reference) {
    TaskPrepared fromTask =
        PrepareTaskCases(read.task, casesPath, TaskCases::kAll, settled.maxPresses);
    if (!fromTask.ok) {
      ReportUsage(err, "grade: " + fromTask.error);
      return kExitUsage;
    }
    prepared = std::move(fromTask.cases);
  } else {
    prepared = PrepareCases(read.task.cases, settled, in, err);
  }
  if (!prepared) return kExitUsage;

  // Each submission goes to every output as soon as it is graded, and is not kept.
  ReportContext context;
  context.withPoints = options->task.has_value();
  for (const GradeCase& source : read.task.cases) context.caseNames.push_back(source.name);
  char hostname[256] = {};
  if (::gethostname(hostname, sizeof hostname - 1) == 0) context.hostname = hostname;
  context.settings = options->reportSettings;
  // A report whose parts cannot be kept says so when it is to be written.
  ReportParts parts;
  for (std::size_t place = 0; place < reports->size(); ++place) {
    parts.Add(place, (*reports)[place].format->head(context));
  }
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
    if (json) WriteJsonLine(out, GradeJson(result, context.withPoints));
    if (coderunner) WriteJsonLine(out, CodeRunnerResult(result));
    if (table) table->Add(result);
    for (std::size_t place = 0; place < reports->size(); ++place) {
      parts.Add(place, (*reports)[place].format->submission(context, result, graded));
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
    const SubmissionResult result = GradeSubmission(window, path, *prepared, settled.maxPresses);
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
    const bool committed = CommitReports(*reports, parts, context, graded, err);
    return committed && !gradescopeFailed ? kExitOk : kExitUsage;
  };
  int status = RunBatch(command, list, in, out, err);
  // A command that stopped early (its output or its log failed) names what it did not write.
  for (const ReportFile& file : *reports) {
    if (file.settled) continue;
    ReportFileMessage(file, "not written, as the command stopped before its end", err);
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
