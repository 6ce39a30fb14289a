// SPDX-License-Identifier: MIT
#include "grading/task_grading.h"

#include <array>

#include "language/diagnostics.h"
#include "language/limits.h"
#include "workbench/program_file.h"

namespace korvane {
namespace {

// The words of Check My Work's lines: English with %1 and %2 for the values they name.
enum Pattern : std::size_t {
  // The values index kPatterns, so both lists need the same order. kPatternCount has to stay last
  // because it sizes the array, and a pattern added here without its text would leave a null
  // pointer at the end.
  kCheckFailsAt,
  kCasePassed,
  kCaseFailed,
  kProblem,
  kFirstDifference,
  kCasesPassed,
  kMoreCases,
  kPatternCount
};

constexpr std::array<const char*, kPatternCount> kPatterns = {
    "the program fails Syntax Check at stage %1: %2",
    "case '%1': passed",
    "case '%1': failed",
    "  %1",
    "  first difference: %1",
    "%1 of %2 visible cases passed",
    "%1 more cases will be run when your work is graded",
};

Phrase Say(Pattern pattern, std::vector<Phrase> values = {}) {
  return {kPatterns[pattern], {}, std::move(values)};
}

// "TASK:LINE: what".
std::string At(const std::string& taskPath, int line, const std::string& what) {
  return Spelled(AtLine(taskPath, line, PlainPhrase(what)));
}

// The press limit of a task's runs: `maxPresses` when given, else the task's own.
long long PressLimit(const TaskFile& task, long long maxPresses) {
  // 0 means "no limit given" and so cannot lift the task's own. With a task limit of 500, passing
  // 0 gives 500, 200 gives 200 and 900 gives 900.
  return maxPresses != 0 ? maxPresses : task.maxPresses;
}

// The reference of `task` loaded into `window` and checked; false, with `error` set, when it
// cannot be read or fails Syntax Check.
bool LoadTaskReference(HeadlessWindow& window, const TaskFile& task, const std::string& taskPath,
                       Phrase& error) {
  const ProgramFileRead read = ReadProgramFile(task.referencePath, kMaxProgramLines);
  Phrase named = PlainPhrase(ShownPath(task.referencePath));
  if (!read.ok) {
    error =
        AtLine(taskPath, task.referenceLine,
               FileSays(FileWord::kReferenceUnread, {std::move(named), ReasonWords(read.reason)}));
    return false;
  }
  // The check works on what the window holds, so the text goes in first. After success the window
  // keeps the checked program, ready for the caller's runs.
  window.SetProgramText(read.text);
  const CheckResult check = CheckProgram(window);
  if (check.passed) return true;
  error = AtLine(taskPath, task.referenceLine,
                 FileSays(FileWord::kReferenceFailsCheck,
                          {std::move(named), PlainPhrase(std::to_string(check.failedStage)),
                           PlainPhrase(check.firstError)}));
  return false;
}

// A preparation that failed with `words`.
TaskPrepared Unprepared(Phrase words) {
  TaskPrepared result;
  // Spelled out before the phrase is moved away. `ok` stays false and no cases are returned, even
  // if some were already prepared.
  result.error = Spelled(words);
  result.words = std::move(words);
  return result;
}

// The first error line of a check as the line of the program it names (-1: none).
int ErrorProgramLine(const std::string& firstError) {
  const std::optional<ErrorLineFields> fields = ParseErrorLine(firstError);
  return fields && fields->line >= 0 ? fields->line : -1;
}

// The program line a failed case is about: its first difference's, else the line that last
// gave a wrongly valued variable its value.
int CaseProgramLine(const CaseResult& graded) {
  // A difference without a program line falls through to the values, and wrong values without a
  // line are passed over until one has it.
  if (graded.firstDifference && graded.firstDifference->line >= 0) {
    return graded.firstDifference->line;
  }
  for (const CheckedValue& value : graded.values) {
    if (!value.agrees && value.lastLine >= 0) return value.lastLine;
  }
  return -1;
}

}  // namespace

TaskPrepared PrepareTaskCases(const TaskFile& task, const std::string& taskPath, TaskCases which,
                              long long maxPresses) {
  TaskPrepared result;
  const auto wanted = [which](const GradeCase& one) {
    return which == TaskCases::kAll || !one.hidden;
  };
  // Without a reference nothing is run, so the press limit plays no part and a case has just the
  // expectations it writes itself.
  if (task.reference.empty()) {
    for (const GradeCase& source : task.cases) {
      if (wanted(source)) result.cases.push_back(PrepareCase(source));
    }
    result.ok = true;
    return result;
  }
  // One window serves all cases, so the reference is read and checked once and then run for each
  // case.
  HeadlessWindow window;
  Phrase unloaded;
  if (!LoadTaskReference(window, task, taskPath, unloaded)) return Unprepared(std::move(unloaded));
  const long long limit = PressLimit(task, maxPresses);
  for (const GradeCase& source : task.cases) {
    // With kVisible a hidden case is not even run, so a reference that fails to end on it goes
    // unnoticed in that mode.
    if (!wanted(source)) continue;
    CaseAnswers answers(source.answers);
    ProgramRun run = RunProgram(window, answers, limit);
    const RunVerdict verdict = run.outcome.verdict;
    // A run that ends with errors still counts as ended, so such an ending can be what a case
    // expects. Any other verdict gives up the whole preparation at the first case it happens on.
    if (verdict != RunVerdict::kEnded && verdict != RunVerdict::kEndedWithErrors) {
      return Unprepared(AtLine(
          taskPath, source.line,
          FileSays(FileWord::kReferenceDoesNotEnd,
                   {PlainPhrase(source.name), PlainPhrase(std::string(RunVerdictName(verdict)))})));
    }
    result.cases.push_back(PrepareCase(source, std::move(run)));
  }
  result.ok = true;
  return result;
}

std::vector<std::string> TaskProblems(const TaskFile& task, const std::string& taskPath) {
  if (task.reference.empty()) return {};
  // Hidden cases are included, and the limit left at its default of 0 means the task's own, the
  // same one the grading below uses.
  const TaskPrepared prepared = PrepareTaskCases(task, taskPath, TaskCases::kAll);
  if (!prepared.ok) return {prepared.error};
  // The reference graded on the cases it prepared meets every value it gave itself: what
  // fails is what a case writes of its own.
  HeadlessWindow window;
  Phrase error;
  // Loaded a second time because the window PrepareTaskCases used is gone when it returns.
  LoadTaskReference(window, task, taskPath, error);
  const SubmissionResult graded =
      GradeSubmission(window, task.referencePath, prepared.cases, task.maxPresses);
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < graded.cases.size(); ++i) {
    // Results and prepared cases are matched by index, so the grading has to return them in the
    // order they were given. The line reported is that of the case in the task file.
    for (const std::string& problem : graded.cases[i].problems) {
      problems.push_back(
          At(taskPath, prepared.cases[i].source.line,
             "the reference does not meet case '" + graded.cases[i].name + "': " + problem));
    }
  }
  return problems;
}

WorkChecked CheckMyWork(std::string_view programText, const std::vector<PreparedCase>& visible,
                        long long hidden, long long maxPresses) {
  WorkChecked checked;
  HeadlessWindow window;
  window.SetProgramText(programText);
  // The limit is passed on as it is; unlike in PrepareTaskCases there is no task here to fall back
  // on, so the caller has to supply the task's limit.
  checked.graded = GradeSubmission(window, std::string(), visible, maxPresses);
  checked.visible = static_cast<int>(visible.size());
  checked.hidden = hidden;
  const SubmissionResult& graded = checked.graded;
  const auto add = [&checked](Phrase words, int line = -1) {
    // The text must be made before `words` is moved into the line.
    std::string text = Spelled(words);
    checked.lines.push_back({std::move(text), line, std::move(words)});
  };
  // This line comes ahead of the case lines and points at the program line named in the first
  // error, if there is one.
  if (graded.stage == GradeStage::kCheck) {
    add(Say(kCheckFailsAt,
            {PlainPhrase(std::to_string(graded.failedStage)), PlainPhrase(graded.firstError)}),
        ErrorProgramLine(graded.firstError));
  }
  for (const CaseResult& one : graded.cases) {
    if (one.passed) {
      ++checked.passed;
      add(Say(kCasePassed, {PlainPhrase(ShownPath(one.name))}));
      continue;
    }
    // The failed line, its reasons and its first difference all carry this one program line, so
    // each of them leads to the same place.
    const int line = CaseProgramLine(one);
    add(Say(kCaseFailed, {PlainPhrase(ShownPath(one.name))}), line);
    // A case that was not run gets its "failed" line alone, with no reasons beneath it.
    if (!one.ran) continue;
    for (Phrase& problem : ProblemPhrases(one)) add(Say(kProblem, {std::move(problem)}), line);
    if (one.firstDifference) {
      add(Say(kFirstDifference, {DifferencePhrase(*one.firstDifference)}), line);
    }
  }
  // The total is the number of cases given, not of those that ran: three given and two passed
  // reads "2 of 3 visible cases passed".
  add(Say(kCasesPassed, {PlainPhrase(std::to_string(checked.passed)),
                         PlainPhrase(std::to_string(checked.visible))}));
  if (hidden > 0) add(Say(kMoreCases, {PlainPhrase(std::to_string(hidden))}));
  return checked;
}

std::span<const char* const> WorkLinePatterns() {
  // The span views a constant with static lifetime, so callers may keep it. Its entries stand in
  // the order of Pattern.
  return kPatterns;
}

}  // namespace korvane
