// SPDX-License-Identifier: MIT
#include "grading/grading.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>

#include "checker/syntax_check.h"
#include "language/letters.h"
#include "language/line_classifier.h"
#include "language/text_helpers.h"
#include "window/workbench.h"
#include "workbench/no_files.h"

namespace korvane {
namespace {

// The words of the reports' sentences on a case: English with %1 to %4 for the values they
// name.
enum Pattern : std::size_t {
  kFailsCheck,
  kRunGave,
  kNotDeclared,
  kIsExpected,
  kNeverTook,
  kTookNoFurther,
  kTookExpected,
  // Must stay last: its value is the number of sentences and sets the size of kPatterns.
  kPatternCount
};

// Indexed by Pattern, so the sentences must keep the order of the enumerators. A new enumerator
// without a sentence still compiles, but leaves a null pointer in the last entry.
constexpr std::array<const char*, kPatternCount> kPatterns = {
    "the program fails Syntax Check",
    "the run gave '%1', expected '%2'",
    "%1 is not declared, expected %2",
    "%1 is %2, expected %3",
    "%1 never took %2, the reference's next value",
    "%1 took %2 at line #%3, where the reference gave it no further value",
    "%1 took %2 at line #%3, expected %4",
};

// The values fill %1, %2 and so on in the order given. A phrase made here has a pattern and no
// text of its own; the plain values inside it are the reverse, a null pattern with text.
Phrase Say(Pattern pattern, std::vector<Phrase> values = {}) {
  return {kPatterns[pattern], {}, std::move(values)};
}

// The text of one letter.
std::string Letter(char letter) {
  return std::string(1, letter);
}

// The first error line of the log, or its last line when it has none (a refused text).
std::string FirstErrorLine(const HeadlessWindow& window) {
  for (int i = 0; i < window.GetLogLineCount(); ++i) {
    if (ParseErrorLine(window.LogLineView(i))) return std::string(window.LogLineView(i));
  }
  const int count = window.GetLogLineCount();
  // The line is copied out of the window's log because RunProgram later clears that log. An empty
  // log gives an empty string.
  return count > 0 ? std::string(window.LogLineView(count - 1)) : std::string();
}

// Whether `got` is the expected value: the same cell, or for a decimal the same number.
bool Agrees(const ExpectedValue& expected, const NumberBytes& got) {
  return expected.exactCell ? expected.bytes == got
                            : SignedValueOf(expected.bytes) == SignedValueOf(got);
}

// Grades one case on a program that passed Syntax Check.
CaseResult GradeOneCase(HeadlessWindow& window, const PreparedCase& prepared,
                        long long maxPresses) {
  CaseResult result;
  result.name = prepared.source.name;
  result.points = prepared.source.points;
  result.ran = true;
  result.expectedVerdict = prepared.verdict;
  CaseAnswers answers(prepared.source.answers);
  const ProgramRun run = RunProgram(window, answers, maxPresses);
  result.gotVerdict = run.outcome.verdict;
  result.presses = run.outcome.presses;
  for (const ExpectedValue& expected : prepared.values) {
    CheckedValue checked;
    checked.expected = expected;
    const std::size_t k = LetterIndex(expected.letter);
    // For an undeclared letter `got` stays empty, which ProblemPhrases reports as not declared
    // instead of comparing a value.
    if (run.declared[k]) checked.got = run.values[k];
    for (const Assignment& made : run.assignments) {
      // Each match overwrites the one before, so the line of the letter's last assignment remains.
      if (made.letter == expected.letter) checked.lastLine = made.line;
    }
    checked.agrees = checked.got && Agrees(expected, *checked.got);
    result.values.push_back(checked);
  }
  // ProblemPhrases reads `ran`, both verdicts and the checked values, so all of them must be
  // filled in before this. A case passes exactly when no sentence comes back, which keeps the mark
  // and the explanation in step.
  for (const Phrase& problem : ProblemPhrases(result)) result.problems.push_back(Spelled(problem));
  result.passed = result.problems.empty();
  // A case that passes gets no first difference, even if its variables took other values on the
  // way than those of the reference.
  if (!result.passed && prepared.reference) {
    result.firstDifference = FindFirstDifference(run, *prepared.reference);
  }
  return result;
}

}  // namespace

CheckResult CheckProgram(HeadlessWindow& window) {
  NoFiles files;
  Workbench bench(window, files);
  const CheckVerdict verdict = SyntaxCheck(bench);
  CheckResult result;
  result.passed = verdict.outcome == CheckVerdict::Outcome::kPassed;
  if (!result.passed) {
    result.failedStage = verdict.failedStage;
    // Read right after the check, while the log still holds its lines.
    result.firstError = FirstErrorLine(window);
  }
  return result;
}

ProgramRun RunProgram(HeadlessWindow& window, Answers& answers, long long maxPresses) {
  window.ClearLog();
  // A long run asks millions of times: no record of the dialog openings is kept.
  window.RecordInputOpenings(false);
  answers.Restart();
  // The source refers to the caller's `answers`, so it is taken out of the window again after the
  // run; left in place, it could be called once that object is gone.
  window.SetInputSource([&answers] { return answers.Next(); });
  ProgramRun run;
  NoFiles files;
  Workbench bench(window, files);
  PressFollower follower;
  follower.press = [&run](long long, const PressRecord& record) {
    if (record.kind == StatementKind::MST_VAR) return;  // declared, not assigned
    // Bit k of `assigned` stands for the letter at index k, and each round clears the lowest set
    // bit. With 0b10100 the rounds give k = 2, then k = 4, then the loop ends; one press thus
    // records its assignments in index order.
    for (std::uint32_t letters = record.assigned; letters != 0; letters &= letters - 1) {
      const auto k = static_cast<std::size_t>(std::countr_zero(letters));
      run.assignments.push_back({record.handledLine, LetterAt(k), record.values[k]});
    }
  };
  run.outcome = PressUntilIdle(bench, window, &answers, maxPresses, &follower);
  window.SetInputSource({});
  // Letter indexes run from 1 to kLetterCount, both included. The final state is copied out here
  // because the workbench ends with this function.
  for (std::size_t k = 1; k <= kLetterCount; ++k) {
    run.declared[k] = bench.variables.declared[k] != 0;
    run.values[k] = bench.variables.values[k].bytes;
  }
  return run;
}

std::optional<FirstDifference> FindFirstDifference(const ProgramRun& submission,
                                                   const ProgramRun& reference) {
  // Holds, for each letter, pointers to its reference values in the order they were assigned; they
  // stay valid because `reference` is not changed here. Comparing letter by letter means the
  // interleaving of different letters does not count: A=1, B=2 agrees with B=2, A=1.
  LetterTable<std::vector<const NumberBytes*>> expected;
  for (const Assignment& made : reference.assignments) {
    expected[LetterIndex(made.letter)].push_back(&made.bytes);
  }
  LetterTable<std::size_t> matched{};
  for (const Assignment& made : submission.assignments) {
    const std::size_t k = LetterIndex(made.letter);
    // Letters the reference does not declare are the submission's own business and cannot make a
    // difference.
    if (!reference.declared[k]) continue;
    // The count of this letter's earlier assignments is the place of its next reference value. If
    // the reference gives A 1 then 3 and the submission gives A 1 then 4, the second assignment
    // has index 1 and is reported as 4 against 3.
    const std::size_t index = matched[k]++;
    if (index >= expected[k].size()) return FirstDifference{made.letter, made.bytes, {}, made.line};
    if (*expected[k][index] != made.bytes) {
      return FirstDifference{made.letter, made.bytes, *expected[k][index], made.line};
    }
  }
  // Every assignment the submission made agrees: the first one it left out, if any.
  LetterTable<std::size_t> seen{};
  for (const Assignment& made : reference.assignments) {
    const std::size_t k = LetterIndex(made.letter);
    // The first `matched[k]` reference values of a letter were met above, so the next one is
    // missing. For a reference of A=1, B=2, A=3 and a submission with only A=1, B=2, the counts
    // for A reach 1 at the last entry, and 3 is returned. The line is -1 because no assignment was
    // made.
    if (seen[k]++ == matched[k]) return FirstDifference{made.letter, {}, made.bytes, -1};
  }
  return std::nullopt;
}

PreparedCase PrepareCase(const GradeCase& source) {
  PreparedCase prepared;
  prepared.source = source;
  // Without a reference, a case that names no verdict expects the program to end normally.
  prepared.verdict = source.verdict.value_or(RunVerdict::kEnded);
  prepared.values = source.values;
  return prepared;
}

PreparedCase PrepareCase(const GradeCase& source, ProgramRun reference) {
  PreparedCase prepared = PrepareCase(source);
  prepared.verdict = source.verdict.value_or(reference.outcome.verdict);
  LetterTable<bool> written{};
  for (const ExpectedValue& value : source.values) written[LetterIndex(value.letter)] = true;
  for (std::size_t k = 1; k <= kLetterCount; ++k) {
    // A value written in the case wins over the reference's. If the case writes only B and the
    // reference declares A, B and C, then A and C are added from its final values and must match
    // byte for byte.
    if (!reference.declared[k] || written[k]) continue;
    ExpectedValue value;
    value.letter = LetterAt(k);
    value.bytes = reference.values[k];
    value.exactCell = true;
    prepared.values.push_back(value);
  }
  // Added values come after the written ones, so sorting puts the problems in letter order in the
  // reports.
  std::sort(prepared.values.begin(), prepared.values.end(),
            [](const ExpectedValue& a, const ExpectedValue& b) { return a.letter < b.letter; });
  // Moved last, since the verdict, the declarations and the values are read from it above.
  prepared.reference = std::move(reference);
  return prepared;
}

bool ReferenceEnded(const ProgramRun& run) {
  const RunVerdict verdict = run.outcome.verdict;
  return verdict == RunVerdict::kEnded || verdict == RunVerdict::kEndedWithErrors;
}

ReferencePreparation PrepareCasesWithReference(HeadlessWindow& window,
                                               const std::vector<GradeCase>& cases,
                                               long long maxPresses) {
  ReferencePreparation preparation;
  for (const GradeCase& source : cases) {
    CaseAnswers answers(source.answers);
    ProgramRun run = RunProgram(window, answers, maxPresses);
    if (!ReferenceEnded(run)) {
      // Points into the caller's `cases`, which must outlive the returned preparation. Preparation
      // stops here, with only the cases before this one in the result.
      preparation.unended = &source;
      preparation.unendedVerdict = run.outcome.verdict;
      return preparation;
    }
    preparation.cases.push_back(PrepareCase(source, std::move(run)));
  }
  return preparation;
}

bool RunsAgree(const ProgramRun& run, const ProgramRun& reference,
               const std::optional<FirstDifference>& difference) {
  // `difference` is the caller's result of comparing the same two runs. The verdict is compared as
  // well, since runs with equal assignments can still end differently.
  return !difference && run.outcome.verdict == reference.outcome.verdict;
}

SubmissionResult GradeSubmission(HeadlessWindow& window, const std::string& path,
                                 const std::vector<PreparedCase>& cases, long long maxPresses) {
  SubmissionResult result;
  result.path = path;
  result.started = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  // The start time for the report comes from the system clock, but durations use the steady clock,
  // so that setting the clock during grading cannot distort them.
  const auto start = std::chrono::steady_clock::now();
  const auto secondsSince = [](std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
  };
  const CheckResult check = CheckProgram(window);
  if (!check.passed) {
    result.stage = GradeStage::kCheck;
    result.failedStage = check.failedStage;
    result.firstError = check.firstError;
    // No case is run on a program that fails the check, yet each one still gets an entry, with its
    // expected values and without any it got, so the reports list the same cases for every graded
    // submission.
    for (const PreparedCase& prepared : cases) {
      result.maxPoints += prepared.source.points;
      CaseResult failed;
      failed.name = prepared.source.name;
      failed.points = prepared.source.points;
      failed.expectedVerdict = prepared.verdict;
      for (const ExpectedValue& expected : prepared.values) {
        failed.values.push_back({expected, std::nullopt, false});
      }
      for (const Phrase& problem : ProblemPhrases(failed)) {
        failed.problems.push_back(Spelled(problem));
      }
      result.cases.push_back(std::move(failed));
    }
    result.seconds = secondsSince(start);
    return result;
  }
  for (const PreparedCase& prepared : cases) {
    const auto caseStart = std::chrono::steady_clock::now();
    result.cases.push_back(GradeOneCase(window, prepared, maxPresses));
    result.cases.back().seconds = secondsSince(caseStart);
    result.maxPoints += prepared.source.points;
    if (result.cases.back().passed) result.points += prepared.source.points;
  }
  // Avoids dividing zero by zero when there are no points to earn. The casts keep the fraction: 5
  // of 10 points give 0.5, where integer division would give 0.
  result.score = result.maxPoints == 0
                     ? 0
                     : static_cast<double>(result.points) / static_cast<double>(result.maxPoints);
  result.seconds = secondsSince(start);
  return result;
}

std::string_view GradeVerdictName(GradeVerdict verdict) {
  switch (verdict) {
    case GradeVerdict::kPassed:
      return "passed";
    case GradeVerdict::kFailed:
      return "failed";
    case GradeVerdict::kUnreadable:
      // Leaves the switch for the return below, so the function returns a name on every path while
      // the switch still lists each verdict.
      break;
  }
  return "unreadable";
}

GradeVerdict VerdictOf(const SubmissionResult& result) {
  if (result.stage == GradeStage::kUnreadable) return GradeVerdict::kUnreadable;
  for (const CaseResult& graded : result.cases) {
    if (!graded.passed) return GradeVerdict::kFailed;
  }
  // Reached when no case failed, which includes an empty list: a program that ran with no cases
  // passes, while one stopped by the check fails.
  return result.stage == GradeStage::kRun ? GradeVerdict::kPassed : GradeVerdict::kFailed;
}

SubmissionResult UnreadableSubmission(const std::string& path, const std::string& reason) {
  SubmissionResult result;
  result.path = path;
  result.stage = GradeStage::kUnreadable;
  result.reason = reason;
  result.started = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  return result;
}

std::string DescribeValue(const NumberBytes& bytes) {
  return std::to_string(SignedValueOf(bytes)) + " (" + FormatQuaternary(bytes) + ")";
}

std::string DescribeDifference(const FirstDifference& difference) {
  return Spelled(DifferencePhrase(difference));
}

Phrase DifferencePhrase(const FirstDifference& difference) {
  const auto value = [](const NumberBytes& bytes) {
    return Phrase{nullptr, DescribeValue(bytes), {}};
  };
  Phrase letter{nullptr, Letter(difference.letter), {}};
  // An empty `got` means the submission left a value out, so `expected` must be set.
  // FindFirstDifference fills at least one of the two, and the order of these tests relies on
  // that.
  if (!difference.got) return Say(kNeverTook, {std::move(letter), value(*difference.expected)});
  Phrase line{nullptr, LineNumberText(difference.line), {}};
  if (!difference.expected) {
    return Say(kTookNoFurther, {std::move(letter), value(*difference.got), std::move(line)});
  }
  return Say(kTookExpected, {std::move(letter), value(*difference.got), std::move(line),
                             value(*difference.expected)});
}

std::vector<Phrase> ProblemPhrases(const CaseResult& result) {
  std::vector<Phrase> problems;
  if (!result.ran) {
    problems.push_back(Say(kFailsCheck));
    // Stops at the one sentence about the check; going on would also report each expected letter
    // as not declared, since no values were obtained.
    return problems;
  }
  const auto text = [](std::string words) { return Phrase{nullptr, std::move(words), {}}; };
  if (result.gotVerdict != result.expectedVerdict) {
    problems.push_back(Say(kRunGave, {text(std::string(RunVerdictName(result.gotVerdict))),
                                      text(std::string(RunVerdictName(result.expectedVerdict)))}));
  }
  for (const CheckedValue& checked : result.values) {
    const Phrase letter = text(Letter(checked.expected.letter));
    const Phrase expected = text(DescribeValue(checked.expected.bytes));
    if (!checked.got) {
      problems.push_back(Say(kNotDeclared, {letter, expected}));
    } else if (!checked.agrees) {
      problems.push_back(Say(kIsExpected, {letter, text(DescribeValue(*checked.got)), expected}));
    }
  }
  return problems;
}

std::span<const char* const> GradingPatterns() {
  // The span views a constant with static storage, so it stays valid for the whole program, in the
  // order of Pattern.
  return kPatterns;
}

}  // namespace korvane
