// SPDX-License-Identifier: MIT
#include "grading/task_file.h"

#include <optional>

#include <charconv>
#include <filesystem>
#include <limits>

#include "language/text_helpers.h"
#include "workbench/program_file.h"

namespace korvane {
namespace {

// Reads a task file by extending the cases reader, and writes a learner's copy in the same format.
// The cases reader offers its lines to TaskLines: what concerns the task goes into a TaskFile,
// what concerns a case goes into the GradeCase that is open at that moment. Finished joins that
// TaskFile with the cases the reader collected, so it has to run after the reading has ended. The
// keyword constants and TaskHelpName serve both directions, so a changed spelling changes what is
// read and what is written together.
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kTitleWord = "title";
constexpr std::string_view kTextWord = "text";
constexpr std::string_view kMaxPressesWord = "max-presses";
constexpr std::string_view kReferenceWord = "reference";
constexpr std::string_view kAllowWord = "allow";
constexpr std::string_view kHiddenCasesWord = "hidden-cases";
constexpr std::string_view kPointsWord = "points";
constexpr std::string_view kHiddenWord = "hidden";
constexpr std::string_view kNo = "no";
constexpr std::string_view kYes = "yes";
// The copy's line end: CR LF, so that a line's own last CR is read back with it.
constexpr std::string_view kLineEnd = "\r\n";

// Each help as the window's menus and the page's buttons name it, in the order of TaskHelp.
constexpr std::string_view kHelpCaptions[kTaskHelpCount] = {
    "Step Back", "Breakpoints", "Error explanations", "Optimize", "Check My Work"};

// Searched by HelpNamed and walked by LearnerCopyText, which therefore writes its allow lines in
// this order whatever order the teacher used. A new help needs an entry here, in kHelpCaptions, in
// TaskHelpName and in the defaults of TaskFile::allowed; an entry left out here would become a
// second kStepBack, the enum's zero value.
constexpr TaskHelp kHelps[kTaskHelpCount] = {TaskHelp::kStepBack, TaskHelp::kBreakpoints,
                                             TaskHelp::kExplanations, TaskHelp::kOptimize,
                                             TaskHelp::kCheckMyWork};

// `text` as a value of a phrase.
Phrase Words(std::string_view text) {
  return PlainPhrase(std::string(text));
}

// A whole number from `smallest` to `largest` in decimal digits alone; nullopt otherwise.
std::optional<long long> CountIn(std::string_view text, long long smallest, long long largest) {
  // Checking the digits first refuses signs, blanks and fractions, such as "-3" or "2.5", before
  // from_chars sees them. Leading zeros pass, so "007" reads as 7.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for long long comes back as an error from from_chars, so it is refused like
  // one outside the range and never wraps.
  if (error != std::errc() || end != text.data() + text.size() || value < smallest ||
      value > largest) {
    return std::nullopt;
  }
  return value;
}

// The help named `name`; nullopt for any other text.
std::optional<TaskHelp> HelpNamed(std::string_view name) {
  for (const TaskHelp help : kHelps) {
    if (TaskHelpName(help) == name) return help;
  }
  return std::nullopt;
}

// `reference` as a path: as written when absolute, else in the folder of `taskPath`.
std::string ResolvedReference(const std::string& taskPath, const std::string& reference) {
  const std::filesystem::path written(reference);
  // Standard input has no folder, so a relative reference then stays relative to the current
  // directory. Otherwise "ref.txt" named by "week1/loops.task" becomes "ref.txt" inside "week1".
  if (written.is_absolute() || taskPath == kStandardInput) return reference;
  return (std::filesystem::path(taskPath).parent_path() / written).string();
}

// The lines of a task that a cases file does not know, for the cases reader.
class TaskLines final : public CasesLineExtension {
 public:
  explicit TaskLines(const std::string& path) : path_(path) {}

  // kTaken means the line was stored, kWrong that `error` says why not, and kNotMine leaves the
  // line to the cases reader. Task lines are tried first and need `current` to be null; case lines
  // need it set. `raw` must hold something other than blanks and tabs, because the start of the
  // "text" keyword is searched for in it.
  Taken Take(std::string_view raw, std::string_view line, int number, GradeCase* current,
             Phrase& error) override {
    if (const std::optional<std::string_view> rest = AfterKeyword(line, kTitleWord)) {
      if (!BeforeCases(line, current, error)) return Taken::kWrong;
      // The repeat is checked before the text, so a second title that is also empty is reported as
      // a repeat.
      return Once(titleLine_, number, FileWord::kTitleAgain, error) &&
                     SetTitle(Trimmed(*rest), error)
                 ? Taken::kTaken
                 : Taken::kWrong;
    }
    // The text is kept as written after the keyword, blanks included.
    const std::string_view untrimmed = raw.substr(raw.find_first_not_of(kBlanks));
    if (const std::optional<std::string_view> rest = AfterKeyword(untrimmed, kTextWord)) {
      if (!BeforeCases(line, current, error)) return Taken::kWrong;
      // No Once here: each "text" line adds one more line to the task's text, and a bare one adds
      // an empty line.
      task_.text.emplace_back(*rest);
      return Taken::kTaken;
    }
    if (const std::optional<std::string_view> rest = AfterKeyword(line, kMaxPressesWord)) {
      if (!BeforeCases(line, current, error) ||
          !Once(maxPressesLine_, number, FileWord::kPressLimitAgain, error)) {
        return Taken::kWrong;
      }
      // Zero is refused because maxPresses uses 0 for "no limit"; leaving the line out is the way
      // to have none.
      const std::optional<long long> count =
          CountIn(Trimmed(*rest), 1, std::numeric_limits<long long>::max());
      if (!count) {
        error = FileSays(FileWord::kNotPresses, {Words(Trimmed(*rest))});
        return Taken::kWrong;
      }
      task_.maxPresses = *count;
      return Taken::kTaken;
    }
    if (const std::optional<std::string_view> rest = AfterKeyword(line, kReferenceWord)) {
      // The duplicate check uses the task's own referenceLine, which also stays in the result so
      // that later errors about the reference can name its line.
      if (!BeforeCases(line, current, error) ||
          !Once(task_.referenceLine, number, FileWord::kReferenceAgain, error)) {
        return Taken::kWrong;
      }
      const std::string_view written = Trimmed(*rest);
      if (written.empty()) {
        error = FileSays(FileWord::kReferenceNeedsPath);
        return Taken::kWrong;
      }
      task_.reference = std::string(written);
      task_.referencePath = ResolvedReference(path_, task_.reference);
      return Taken::kTaken;
    }
    if (const std::optional<std::string_view> rest = AfterKeyword(line, kAllowWord)) {
      return BeforeCases(line, current, error) && Allow(Trimmed(*rest), number, error)
                 ? Taken::kTaken
                 : Taken::kWrong;
    }
    if (const std::optional<std::string_view> rest = AfterKeyword(line, kHiddenCasesWord)) {
      if (!BeforeCases(line, current, error) ||
          !Once(hiddenCasesLine_, number, FileWord::kHiddenCountAgain, error)) {
        return Taken::kWrong;
      }
      // Zero is allowed here, unlike for presses and points: a learner's copy of a task that hides
      // nothing still carries the line.
      const std::optional<long long> count = CountIn(Trimmed(*rest), 0, kMaxHiddenCases);
      if (!count) {
        error = FileSays(FileWord::kNotHiddenCount,
                         {Words(Trimmed(*rest)), Words(std::to_string(kMaxHiddenCases))});
        return Taken::kWrong;
      }
      task_.hiddenCases = *count;
      return Taken::kTaken;
    }
    // The lines of a case; before the first case the cases reader says where they belong.
    if (current == nullptr) return Taken::kNotMine;
    if (current->line != caseLine_) {
      caseLine_ = current->line;
      pointsLine_ = 0;
      hiddenLine_ = 0;
    }
    if (const std::optional<std::string_view> rest = AfterKeyword(line, kPointsWord)) {
      if (!Once(pointsLine_, number, FileWord::kPointsAgain, error)) return Taken::kWrong;
      const std::optional<long long> points = CountIn(Trimmed(*rest), 1, kMaxCasePoints);
      if (!points) {
        error = FileSays(FileWord::kNotPoints,
                         {Words(Trimmed(*rest)), Words(std::to_string(kMaxCasePoints))});
        return Taken::kWrong;
      }
      current->points = *points;
      return Taken::kTaken;
    }
    if (const std::optional<std::string_view> rest = AfterKeyword(line, kHiddenWord)) {
      if (!Trimmed(*rest).empty()) {
        error = FileSays(FileWord::kHiddenAlone);
        return Taken::kWrong;
      }
      if (!Once(hiddenLine_, number, FileWord::kHiddenAgain, error)) return Taken::kWrong;
      // "hidden-cases" can only stand before the first case, so its line is already known when any
      // "hidden" is met. The test is on the line and not on the count, so "hidden-cases 0" rules
      // out hidden cases too.
      if (hiddenCasesLine_ != 0) {
        error = FileSays(FileWord::kCopyHoldsNoHidden, {Words(std::to_string(hiddenCasesLine_))});
        return Taken::kWrong;
      }
      current->hidden = true;
      return Taken::kTaken;
    }
    return Taken::kNotMine;
  }

  Phrase UnknownLine(std::string_view line) const override {
    return FileSays(FileWord::kNotTaskLine, {Words(line)});
  }

  // Asked of the count and not of the line: "hidden-cases 0" does not excuse a file without cases.
  bool MayHoldNoCase() const override { return task_.hiddenCases > 0; }

  FileWord FileKind() const override { return FileWord::kTaskFile; }

  // A mutable reference, so that Finished can move the task out; after that the content here is
  // spent.
  TaskFile& Task() { return task_; }

 private:
  // False, with `error` set, when a line of the task stands in a case.
  static bool BeforeCases(std::string_view line, const GradeCase* current, Phrase& error) {
    if (current == nullptr) return true;
    error = FileSays(FileWord::kBelongsToTask, {Words(line)});
    return false;
  }

  // Notes that line `number` gives what `again` names; false, with `error` set to `again`
  // (with `name` before the line when given), when `seen` already did.
  static bool Once(auto& seen, int number, FileWord again, Phrase& error,
                   std::optional<std::string_view> name = std::nullopt) {
    if (seen != 0) {
      std::vector<Phrase> values;
      if (name) values.push_back(Words(*name));
      values.push_back(Words(std::to_string(seen)));
      error = FileSays(again, std::move(values));
      return false;
    }
    seen = number;
    return true;
  }

  bool SetTitle(std::string_view title, Phrase& error) {
    if (title.empty()) {
      error = FileSays(FileWord::kTitleNeedsText);
      return false;
    }
    task_.title = std::string(title);
    return true;
  }

  bool Allow(std::string_view rest, int number, Phrase& error) {
    // For "optimize  no" the blank is found at 8, the name is "optimize" and the trimmed remainder
    // is "no". Without a blank the whole text is the name and the answer is empty, which the check
    // below refuses; so is anything after the answer, as in "no please".
    const std::size_t blank = rest.find_first_of(kBlanks);
    const std::string_view name = rest.substr(0, blank);
    const std::string_view answer =
        blank == std::string_view::npos ? std::string_view() : Trimmed(rest.substr(blank));
    const std::optional<TaskHelp> help = HelpNamed(name);
    if (!help) {
      error = FileSays(FileWord::kNotHelp, {Words(name)});
      return false;
    }
    if (answer != kNo && answer != kYes) {
      error = FileSays(FileWord::kWriteAllow, {Words(name), Words(answer)});
      return false;
    }
    const std::size_t k = static_cast<std::size_t>(*help);
    // A "yes" counts as the help's one line as well, so a later "no" for the same help is refused
    // instead of overriding it.
    if (!Once(allowLines_[k], number, FileWord::kAllowAgain, error, name)) {
      return false;
    }
    task_.allowed[k] = answer == kYes;
    return true;
  }

  // Held by reference, so the path must outlive this object; both functions that create one pass
  // their own parameter.
  const std::string& path_;
  TaskFile task_;
  int titleLine_ = 0;
  int maxPressesLine_ = 0;
  int hiddenCasesLine_ = 0;
  // One entry for each help, by its TaskHelp value, so that different helps can each have an allow
  // line.
  std::array<int, kTaskHelpCount> allowLines_{};
  int caseLine_ = 0;  // the case the two counters below are for
  int pointsLine_ = 0;
  int hiddenLine_ = 0;
};

// The task from what the cases reader gave with `lines` as its extension.
TaskFileRead Finished(CasesFileRead read, TaskLines& lines) {
  TaskFileRead result;
  // On failure the half-filled task stays behind in `lines`, and the result carries a default one;
  // callers have to look at `ok` first.
  if (!read.ok) {
    result.error = std::move(read.error);
    result.words = std::move(read.words);
    return result;
  }
  result.task = std::move(lines.Task());
  // This has to follow the assignment of the whole task, which would replace the cases with the
  // extension's empty list.
  result.task.cases = std::move(read.cases);
  result.ok = true;
  return result;
}

}  // namespace

std::string TurnedOffHelps(const TaskFile& task) {
  std::string names;
  for (std::size_t k = 0; k < kTaskHelpCount; ++k) {
    if (task.allowed[k]) continue;
    if (!names.empty()) names += ", ";
    names += kHelpCaptions[k];
  }
  return names;
}

std::string TurnedOffNotice(const TaskFile& task) {
  const std::string names = TurnedOffHelps(task);
  return names.empty() ? std::string() : "Turned off for this task: " + names;
}

std::string_view TaskHelpName(TaskHelp help) {
  switch (help) {
    case TaskHelp::kStepBack:
      return "step-back";
    case TaskHelp::kBreakpoints:
      return "breakpoints";
    case TaskHelp::kExplanations:
      return "explanations";
    case TaskHelp::kOptimize:
      return "optimize";
    case TaskHelp::kCheckMyWork:
      break;
  }
  // The last help is returned after the switch, so every path gives a name.
  return "check-my-work";
}

long long TaskFile::HiddenCount() const {
  long long count = hiddenCases;
  // In a task read here only one of the two parts can be above zero, because "hidden" is refused
  // in a file that has "hidden-cases".
  for (const GradeCase& one : cases) count += one.hidden ? 1 : 0;
  return count;
}

TaskFileRead ReadTaskFile(const std::string& path, std::istream& in) {
  TaskLines lines(path);
  // The reading is an argument of Finished, so it is complete before the body of Finished takes
  // the task out of `lines`.
  return Finished(ReadCasesFile(path, in, &lines), lines);
}

TaskFileRead ParseTaskLines(const std::vector<std::string>& fileLines, const std::string& path) {
  TaskLines lines(path);
  return Finished(ParseCasesLines(fileLines, path, &lines), lines);
}

// The reference is left out entirely. A hidden case passed in `visible` would be written in full
// and without its "hidden" mark, so the caller must filter first.
std::string LearnerCopyText(const TaskFile& task, const std::vector<PreparedCase>& visible) {
  std::string text;
  const auto line = [&text](std::string_view word, std::string_view rest) {
    text.append(word);
    if (!rest.empty()) text.append(" ").append(rest);
    text += kLineEnd;
  };
  if (!task.title.empty()) line(kTitleWord, task.title);
  for (const std::string& one : task.text) line(kTextWord, one);
  // A limit of 0 has to be left out, since the reader takes only numbers from 1.
  if (task.maxPresses > 0) line(kMaxPressesWord, std::to_string(task.maxPresses));
  for (const TaskHelp help : kHelps) {
    // Helps that are on need no line, because `allowed` starts out true.
    if (!task.Allows(help)) line(kAllowWord, std::string(TaskHelpName(help)) + " no");
  }
  // Written even when the count is 0, so that the result is always marked as a copy. The count
  // adds the task's own hidden cases to any it already counted.
  line(kHiddenCasesWord, std::to_string(task.HiddenCount()));
  for (const PreparedCase& prepared : visible) {
    const GradeCase& source = prepared.source;
    text += kLineEnd;
    line(kCaseWord, source.name);
    if (source.points != 1) line(kPointsWord, std::to_string(source.points));
    for (const std::string& answer : source.answers) {
      // "answer" alone is the empty answer; any other keeps every byte after one blank.
      text.append(kAnswerWord);
      if (!answer.empty()) text.append(" ").append(answer);
      text += kLineEnd;
    }
    for (const ExpectedValue& value : prepared.values) {
      // The letter is made a string first; a character added to a string literal would be pointer
      // arithmetic.
      text += std::string(1, value.letter) + " = " + ExpectedValueText(value);
      text += kLineEnd;
    }
    line(kVerdictWord, RunVerdictName(prepared.verdict));
  }
  return text;
}

}  // namespace korvane
