// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grading/answers.h"
#include "grading/cases_file.h"
#include "grading/run_presses.h"
#include "language/phrase.h"
#include "language/quaternary_number.h"
#include "window/headless_window.h"

namespace korvane {

// One value stored into a variable by a press of Execute: the line the press handled (an
// assignment, a branch of an if-block or a "readln(" line), the letter and the value it holds
// after the press. Declarations are not assignments: they only make a letter zero.
struct Assignment {
  int line = -1;
  char letter = 0;
  NumberBytes bytes{};
};

// What one run of a program on one list of answers gave: the verdict, the presses, the
// final variables and every assignment in the order the presses made them (the letters one
// press wrote in alphabetical order).
struct ProgramRun {
  RunOutcome outcome;
  std::array<bool, 27> declared{};
  std::array<NumberBytes, 27> values{};
  std::vector<Assignment> assignments;
};

// Runs the program held by `window` as `korvane-cli run` does, with the answers of `answers`
// from its first one on (Restart) for its input dialogs, and at most `maxPresses` presses (0:
// no cap). The window's log is emptied first; afterwards it holds the run's log. The window
// keeps no record of its dialog openings from then on. A run whose answers fail is abandoned
// (outcome.answersFailed); the caller reports it.
ProgramRun RunProgram(HeadlessWindow& window, Answers& answers, long long maxPresses);

// What Syntax Check said of a program: passed, or the stage that failed (1 to 4; 0 for a text
// refused unchecked) and the first error line (the refusal line when there is none).
struct CheckResult {
  bool passed = false;
  int failedStage = 0;
  std::string firstError;
};

// Runs Syntax Check on the program held by `window`; its lines are added to the log.
CheckResult CheckProgram(HeadlessWindow& window);

// Where a submission's values first part from the reference's: the first variable of the
// reference whose sequence of assigned values differs, the value the submission gave it there
// and the one the reference gave (nullopt where one of them made no such assignment), and the
// submission's line that made it (-1 when the submission made none).
struct FirstDifference {
  char letter = 0;
  std::optional<NumberBytes> got;
  std::optional<NumberBytes> expected;
  int line = -1;
};

// Compares the assignments of two runs letter by letter, over the letters the reference
// declares; the difference met first in the submission's run, then one the submission left
// out (the one the reference made first); nullopt when every sequence agrees.
std::optional<FirstDifference> FindFirstDifference(const ProgramRun& submission,
                                                   const ProgramRun& reference);

// One checked variable of a graded case: what was expected, what the run left (nullopt:
// the letter was not declared), whether they agree, and the line that last gave it a value
// (-1: none did).
struct CheckedValue {
  ExpectedValue expected;
  std::optional<NumberBytes> got;
  bool agrees = false;
  int lastLine = -1;
};

// One graded case of one submission.
struct CaseResult {
  std::string name;
  long long points = 1;  // what the case is worth
  bool passed = false;
  bool ran = false;  // false when the submission failed Syntax Check and was not run
  RunVerdict expectedVerdict = RunVerdict::kEnded;
  RunVerdict gotVerdict = RunVerdict::kEnded;
  long long presses = 0;
  std::vector<CheckedValue> values;
  std::vector<std::string> problems;  // why it failed, one plain sentence each
  std::optional<FirstDifference> firstDifference;
  double seconds = 0;  // how long its run took
};

// How far a submission got.
enum class GradeStage { kUnreadable, kCheck, kRun };

// One graded submission.
struct SubmissionResult;

// The verdict of a graded submission: every case passed, not all, or the file cannot be read.
enum class GradeVerdict { kPassed, kFailed, kUnreadable };

// The verdict's name in reports: "passed", "failed", "unreadable".
std::string_view GradeVerdictName(GradeVerdict verdict);

struct SubmissionResult {
  std::string path;
  GradeStage stage = GradeStage::kRun;
  std::string reason;      // unreadable: why
  int failedStage = 0;     // check: the stage that failed, 1 to 4
  std::string firstError;  // check: its first error line
  std::vector<CaseResult> cases;
  double score = 0;          // the share of the points of passed cases, 0 to 1
  long long points = 0;      // the points of passed cases
  long long maxPoints = 0;   // the points of every case
  std::int64_t started = 0;  // when its grading began, in seconds since 1970 (UTC)
  double seconds = 0;        // how long Syntax Check and every case took
};

// A case with what it expects, once the reference (if any) has been run on it.
struct PreparedCase {
  GradeCase source;
  RunVerdict verdict = RunVerdict::kEnded;
  std::vector<ExpectedValue> values;  // with a reference: in letter order
  std::optional<ProgramRun> reference;
};

// The case as graded without a reference: its own values, its verdict or "ended".
PreparedCase PrepareCase(const GradeCase& source);

// The case as graded against the reference's run on its answers: the reference's verdict and
// final value of every letter it declares, where the case writes none of its own.
PreparedCase PrepareCase(const GradeCase& source, ProgramRun reference);

// Whether a reference's run can give what a case expects: it ended at its last line, with or
// without error lines.
bool ReferenceEnded(const ProgramRun& run);

// The cases prepared against the reference held by `window` (which passed Syntax Check), from
// its run on each case's answers; or, when it does not end its run on a case, that case and
// its run's verdict (`cases` then holds those before it).
struct ReferencePreparation {
  std::vector<PreparedCase> cases;
  const GradeCase* unended = nullptr;
  RunVerdict unendedVerdict = RunVerdict::kEnded;
};
ReferencePreparation PrepareCasesWithReference(HeadlessWindow& window,
                                               const std::vector<GradeCase>& cases,
                                               long long maxPresses);

// Whether a program's run agrees with the reference's on the same answers: no first
// difference and the same verdict.
bool RunsAgree(const ProgramRun& run, const ProgramRun& reference,
               const std::optional<FirstDifference>& difference);

// Grades the program held by `window` (read from `path`): Syntax Check, then every case.
SubmissionResult GradeSubmission(HeadlessWindow& window, const std::string& path,
                                 const std::vector<PreparedCase>& cases, long long maxPresses);

// The verdict of `result`.
GradeVerdict VerdictOf(const SubmissionResult& result);

// A submission that could not be read, for the reports.
SubmissionResult UnreadableSubmission(const std::string& path, const std::string& reason);

// "12 (0000.0000.0000.0000.0000.0030.)": a value in decimal and as the Watch shows it.
std::string DescribeValue(const NumberBytes& bytes);

// "m took 3 (...) at line #07, expected 12 (...)": a first difference in one sentence.
std::string DescribeDifference(const FirstDifference& difference);
// The same sentence as a phrase, for a front end that words it in its own language.
Phrase DifferencePhrase(const FirstDifference& difference);

// Why `result` failed, one phrase per sentence of its `problems`: the verdict the run gave
// instead of the expected one, then each expected value missed; for a case that did not run,
// that the program fails Syntax Check. None for a case that passed.
std::vector<Phrase> ProblemPhrases(const CaseResult& result);

// Every pattern of the phrases above.
std::span<const char* const> GradingPatterns();

}  // namespace korvane
