// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grading/cases_file.h"
#include "grading/grading.h"

namespace korvane {

// A help of the workbench that a task may turn off for a test.
enum class TaskHelp { kStepBack, kBreakpoints, kExplanations, kOptimize, kCheckMyWork };
inline constexpr std::size_t kTaskHelpCount = 5;

// The help's name in a task file's "allow HELP no" line: "step-back", "breakpoints",
// "explanations", "optimize", "check-my-work".
std::string_view TaskHelpName(TaskHelp help);

// The most points one case may carry, and the most cases a learner's copy may count hidden.
inline constexpr long long kMaxCasePoints = 1'000'000;
inline constexpr long long kMaxHiddenCases = 1'000'000;

// A task as a teacher hands it out: a cases file with a title, the task's text, a press
// limit, a reference program and the helps turned off; each case may carry points and be
// hidden from the learner. A learner's copy has no reference and no hidden case, but says
// how many hidden cases the teacher will run.
struct TaskFile {
  std::string title;              // "" when the file has none
  std::vector<std::string> text;  // the "text" lines in order, bytes as written
  long long maxPresses = 0;       // 0: no limit
  std::string reference;          // as written; "" when the file names none
  std::string referencePath;      // resolved against the task file's folder
  int referenceLine = 0;          // where "reference" stands, 0 for none
  std::array<bool, kTaskHelpCount> allowed{true, true, true, true, true};
  long long hiddenCases = 0;  // the "hidden-cases N" count of a learner's copy
  std::vector<GradeCase> cases;

  // Whether the task leaves `help` on.
  bool Allows(TaskHelp help) const { return allowed[static_cast<std::size_t>(help)]; }
  // The cases a learner never sees: the hidden ones here and those a learner's copy counts.
  long long HiddenCount() const;
};

// The helps of a task that are turned off, as the window and the page name them ("Step Back,
// Optimize"); empty when every help is on.
std::string TurnedOffHelps(const TaskFile& task);

// "Turned off for this task: Step Back, Optimize", or empty when every help is on.
std::string TurnedOffNotice(const TaskFile& task);

// What reading a task file gave: the task, or an error "PATH:LINE: what is wrong" for a
// malformed file and "task file PATH: reason" for one that cannot be read; `words` the same
// as a phrase, for a front end that words it in its own language.
struct TaskFileRead {
  bool ok = false;
  TaskFile task;
  std::string error;
  Phrase words;
};

// Reads the task file at `path` ("-" reads `in`): every line a cases file takes, and
//   title TEXT        the task's title, once
//   text TEXT         the next line of the task's text, TEXT exactly as written
//   max-presses N     the press limit of every run, N from 1; once
//   reference PATH    the reference program, relative to the task file's folder; once
//   allow HELP no     turns a help off (HELP as TaskHelpName names it); "yes" leaves it on
//   hidden-cases N    (a learner's copy) how many hidden cases the teacher runs; once
// standing before the first case, and in a case
//   points N          the case's points, 1 to kMaxCasePoints (1 when not given); once
//   hidden            the case is the teacher's only; once
// A cases file is a task file without a title. A file with no case is malformed unless it
// says it has hidden cases; a file that counts hidden cases holds none.
TaskFileRead ReadTaskFile(const std::string& path, std::istream& in);

// The same from the file's lines; `path` names the file in errors and resolves the
// reference.
TaskFileRead ParseTaskLines(const std::vector<std::string>& lines, const std::string& path);

// The learner's copy of `task` as the bytes of a task file: its title, text, press limit and
// allow lines, a line "hidden-cases N", and each of `visible` (the cases as the reference's
// runs prepared them, hidden ones left out by the caller) with its points, answers, every
// expected value and its verdict. CR LF line ends, as Save Text writes a program, so that
// every byte of a text line, an answer or a name is read back.
std::string LearnerCopyText(const TaskFile& task, const std::vector<PreparedCase>& visible);

}  // namespace korvane
