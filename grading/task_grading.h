// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grading/grading.h"
#include "grading/task_file.h"

namespace korvane {

// Which of a task's cases to prepare.
enum class TaskCases { kAll, kVisible };

// A task's cases with what they expect, or why the task cannot be used: "TASK:LINE: what is
// wrong" (the reference cannot be read, fails Syntax Check, or does not end its run on a
// case; LINE that of "reference" or of the case).
struct TaskPrepared {
  bool ok = false;
  std::vector<PreparedCase> cases;
  std::string error;
  Phrase words;  // the error as a phrase, for a front end that words it in its own language
};

// Prepares the `which` cases of `task` (read from `taskPath`): from the reference's runs
// with the task's press limit, or `maxPresses` when it is not 0, when the task names a
// reference; else from what each case writes.
TaskPrepared PrepareTaskCases(const TaskFile& task, const std::string& taskPath, TaskCases which,
                              long long maxPresses = 0);

// What is wrong with `task`: each problem "TASK:LINE: what is wrong", the reference that
// cannot be used, else every case whose written expectations the reference does not meet.
// Empty for a sound task; a task without a reference is sound once read.
std::vector<std::string> TaskProblems(const TaskFile& task, const std::string& taskPath);

// One line of what Check My Work shows, and the program line it is about (-1: none); `words`
// is the same line as a phrase, for a front end that words it in its own language.
struct WorkLine {
  std::string text;
  int programLine = -1;
  Phrase words;
};

// Every pattern of the work lines' own words (their problems and differences are
// GradingPatterns').
std::span<const char* const> WorkLinePatterns();

// What Check My Work found: the visible cases graded, how many passed, how many more the
// teacher runs, and the lines a learner reads, in order.
struct WorkChecked {
  SubmissionResult graded;
  int passed = 0;
  int visible = 0;
  long long hidden = 0;
  std::vector<WorkLine> lines;
};

// Check My Work on `programText` (editor text, lines joined by LF): Syntax Check and every
// one of `visible` in a window and workbench of its own, so that no state of the caller's
// changes. Per case "case 'NAME': passed" or "case 'NAME': failed" and then the sentences of
// grade's report (each reason, the first difference); then "N of M visible cases passed"
// and, when the teacher runs more, "K more cases will be run when your work is graded".
WorkChecked CheckMyWork(std::string_view programText, const std::vector<PreparedCase>& visible,
                        long long hidden, long long maxPresses);

}  // namespace korvane
