// SPDX-License-Identifier: MIT
#include "cli/task_command.h"

#include <ostream>

#include "cli/cli.h"
#include "cli/cli_common.h"
#include "grading/task_file.h"
#include "grading/task_grading.h"
#include "workbench/program_file.h"
#include "workbench/replacing_file.h"

namespace korvane::cli {
namespace {

// Carries out the two forms of the task command. TaskCommand checks the operands and -o first, so
// a usage error is reported before any task file is read. Both forms then read the task and go on
// only when that succeeded: student prepares the visible cases and writes a copy, check reports
// what is wrong with the task. Each returns the exit status that TaskCommand passes on.
constexpr std::string_view kStudent = "student";
constexpr std::string_view kCheck = "check";

// Writes the learner's copy of the task at `path` to `output`, or to `out` when not given.
int StudentCopy(const std::string& path, const std::optional<std::string>& output, std::istream& in,
                std::ostream& out, std::ostream& err) {
  const TaskFileRead read = ReadTaskFile(path, in);
  if (!read.ok) {
    ReportUsage(err, read.error);
    return kExitUsage;
  }
  const TaskPrepared prepared = PrepareTaskCases(read.task, path, TaskCases::kVisible);
  if (!prepared.ok) {
    ReportUsage(err, prepared.error);
    return kExitUsage;
  }
  // The whole text is built before the output file is opened, so a task that cannot be read or
  // prepared leaves an existing file at that path alone.
  const std::string copy = LearnerCopyText(read.task, prepared.cases);
  if (!output) {
    out.write(copy.data(), static_cast<std::streamsize>(copy.size()));
    // Flushing first lets a failed write of buffered text still show in the stream's state, which
    // decides the status.
    out.flush();
    return out ? kExitOk : kExitUsage;
  }
  ReplacingFile file;
  // The chain stops at the first failure, so Commit runs only after the whole copy was written,
  // and Reason() is asked right after the step that failed.
  if (!file.Open(*output) || !file.Write(copy) ||
      file.Commit() == ReplacingFile::Outcome::kFailed) {
    ReportUsage(err, "task: -o " + ShownPath(*output) + ": " + file.Reason());
    return kExitUsage;
  }
  return kExitOk;
}

// Writes every problem of the task at `path` to `err`.
int CheckTask(const std::string& path, std::istream& in, std::ostream& err) {
  const TaskFileRead read = ReadTaskFile(path, in);
  if (!read.ok) {
    ReportUsage(err, read.error);
    return kExitUsage;
  }
  const std::vector<std::string> problems = TaskProblems(read.task, path);
  for (const std::string& problem : problems) ReportUsage(err, problem);
  return problems.empty() ? kExitOk : kExitUsage;
}

}  // namespace

int TaskCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  const std::vector<std::string>& words = args.operands;
  // The count is tested first, so words[0] is never read from an empty list.
  if (words.size() != 2 || (words[0] != kStudent && words[0] != kCheck)) {
    ReportUsage(err, "task: give 'student TASK' or 'check TASK' (try korvane-cli --help)");
    return kExitUsage;
  }
  const std::optional<std::string> output = args.Value("output");
  if (words[0] == kCheck) {
    if (output) {
      ReportUsage(err, "task: check writes no file: -o is for student (try korvane-cli --help)");
      return kExitUsage;
    }
    return CheckTask(words[1], in, err);
  }
  return StudentCopy(words[1], output, in, out, err);
}

}  // namespace korvane::cli
