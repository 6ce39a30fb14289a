// SPDX-License-Identifier: MIT
#include "workbench/commands.h"

#include <bit>
#include <utility>

#include "checker/syntax_check.h"
#include "interpreter/executor.h"
#include "interpreter/run_state.h"
#include "interpreter/step_back.h"
#include "language/diagnostics.h"
#include "language/error_explanations.h"
#include "language/letters.h"
#include "language/line_classifier.h"
#include "language/text_helpers.h"
#include "optimizer/optimize.h"
#include "window/display_text.h"
#include "window/program_reader.h"
#include "window/workbench.h"
#include "workbench/file_commands.h"

namespace korvane {
namespace {

// The line an error line with `code` leads to: `named` when it names one, else the line most
// likely at fault; into `error`.
void FindTarget(Workbench& bench, int named, ErrorLineWritten& error) {
  error.programLine = kNoLine;
  error.likely = false;
  if (named >= 0) {
    error.programLine = named;
    return;
  }
  const int lines = bench.window.GetProgramLineCount();
  ProgramLineReader reader;
  const std::optional<int> likely =
      LikelyFaultLine(error.code, lines, [&bench, lines, &reader](int index) {
        return ClassifyLine(reader.Read(bench.window, index, lines));
      });
  if (likely) {
    error.programLine = *likely;
    error.likely = true;
  }
}

ErrorLineWritten Written(Workbench& bench, const ErrorLineNote& note) {
  ErrorLineWritten error;
  error.logLine = note.logLine;
  error.code = note.code;
  error.text = note.text;
  if (const ErrorExplanation* explanation = ExplainError(note.code)) {
    error.explanation = explanation->explanation;
  }
  FindTarget(bench, note.line, error);
  return error;
}

// The value `bytes` in decimal as a window shows it beside its cell; "" for bytes whose sign
// group is neither 0000 nor 3333, which have no decimal form.
std::string ShownDecimal(const NumberBytes& bytes) {
  return bytes[0] == 0 || bytes[0] == kNegative ? DecimalText(bytes) : std::string();
}

// The row that shows letter `k`; 0 for none.
int RowOfLetter(const WatchShown& shown, std::size_t k) {
  const char letter = LetterAt(k);
  for (std::size_t row = 1; row <= kLetterCount; ++row) {
    if (shown.rowLetter[row] == letter) return static_cast<int>(row);
  }
  return 0;
}

// The rows whose cells the command wrote, as they show now.
std::vector<WatchRowShown> RowsWritten(const WatchShown& shown) {
  std::vector<WatchRowShown> rows;
  for (std::uint32_t written = shown.rowsWritten & ~std::uint32_t{1}; written != 0;
       written &= written - 1) {
    const auto row = static_cast<std::size_t>(std::countr_zero(written));
    WatchRowShown shownRow;
    shownRow.row = static_cast<int>(row);
    if (const char letter = shown.rowLetter[row]; letter != 0) {
      shownRow.name = std::string("   ") + letter;
      shownRow.value = FormatQuaternary(shown.rowBytes[row]);
      shownRow.decimal = ShownDecimal(shown.rowBytes[row]);
    }
    rows.push_back(std::move(shownRow));
  }
  return rows;
}

// The marked rows of `outcome` and their values for a screen reader: "a = 5, b = -1".
std::string MarkRows(const Workbench& bench, Outcome& outcome) {
  std::string changes;
  for (std::uint32_t letters = *outcome.watchMarks; letters != 0; letters &= letters - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(letters));
    const int row = RowOfLetter(bench.watchShown, k);
    if (row == 0) continue;
    outcome.markedRows.push_back(row);
    if (!changes.empty()) changes.append(", ");
    changes.push_back(LetterAt(k));
    changes.append(" = ");
    const NumberBytes& bytes = bench.watchShown.rowBytes[static_cast<std::size_t>(row)];
    const std::string decimal = ShownDecimal(bytes);
    changes.append(decimal.empty() ? FormatQuaternary(bytes) : decimal);
  }
  return changes;
}

// What the Execute press just remembered did, from its record and the old entries of the
// letters it changed, which the history keeps for Step Back; a letter written with the value
// it had has none there. Into `press`, whose list of letters keeps its room (a Run to End
// notes every press into the same one).
void NotePress(const PressRecord& record, const PressHistory& history, bool started,
               PressOutcome& press) {
  press.handledLine = record.handledLine;
  press.kind = record.kind;
  press.nextLine = record.nextLine;
  press.started = started;
  press.firstLogLine = record.firstLogLine;
  press.logLineEnd = record.logLineEnd;
  press.letters.clear();
  const std::size_t firstSaved = history.presses.back().firstLetter;
  for (std::uint32_t letters = record.assigned; letters != 0; letters &= letters - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(letters));
    LetterWrite write{LetterAt(k), true, record.values[k], record.values[k]};
    for (std::size_t i = firstSaved; i < history.letters.size(); ++i) {
      const SavedLetter& saved = history.letters[i];
      if (saved.index != k) continue;
      write.declaredBefore = saved.declared == 1;
      write.before = saved.value.bytes;
    }
    press.letters.push_back(write);
  }
}

// Notes the error lines the command writes while it lives.
class NotingErrors {
 public:
  explicit NotingErrors(Workbench& bench) : bench_(bench) { bench_.errorNotes = &notes_; }
  ~NotingErrors() { bench_.errorNotes = nullptr; }
  NotingErrors(const NotingErrors&) = delete;
  NotingErrors& operator=(const NotingErrors&) = delete;
  const std::vector<ErrorLineNote>& Notes() const { return notes_; }

 private:
  Workbench& bench_;
  std::vector<ErrorLineNote> notes_;
};

// Carries out the commands of the core; false for a command that is the front end's.
bool CarryOut(Workbench& bench, CommandId command, std::string_view argument, Outcome& outcome) {
  const std::string path(argument);
  switch (command) {
    case CommandId::kSyntaxCheck:
      SyntaxCheck(bench);
      return true;
    case CommandId::kExecute: {
      const bool started = !IsRunning(bench.run);
      bench.givenAnswers = argument;
      const PressRecord record = ExecuteRemembered(bench);
      bench.givenAnswers = {};
      if (!outcome.press) outcome.press.emplace();
      NotePress(record, bench.history, started, *outcome.press);
      return true;
    }
    case CommandId::kStepBack:
      outcome.stepBack = StepBack(bench);
      return true;
    case CommandId::kStop:
      Stop(bench);
      return true;
    case CommandId::kOptimize:
      Optimize(bench);
      return true;
    case CommandId::kNewLog:
      NewLog(bench);
      return true;
    case CommandId::kNewText:
      NewText(bench);
      return true;
    case CommandId::kOpenText:
      outcome.file = path.empty() ? OpenText(bench) : OpenTextAt(bench, path);
      return true;
    case CommandId::kSaveText:
      outcome.file = SaveText(bench, path);
      return true;
    case CommandId::kSaveLog:
      outcome.file = SaveLog(bench, path);
      return true;
    case CommandId::kExit:
    case CommandId::kAbout:
      return false;
  }
  return false;  // no command of the table: a value no menu item has
}

// The line number of the status line: two digits at least, as the log names lines.
std::string Label(int line) {
  return LineNumberText(line);
}

// Room for the longest status line of a run without its changes.
constexpr std::size_t kStatusRoom = 64;

// RunStatus, with the line the next press handles already known.
std::string StatusOf(const RunState& run, int next) {
  if (!IsRunning(run)) return "Idle";
  if (IsPastTheLastLine(run)) return "Past the last line: press Stop";
  std::string text;
  text.reserve(kStatusRoom);
  if (run.currentLine == kRunStarted) {
    text.append("Running: started, ");
  } else {
    text.append("Running: line ");
    AppendLineNumber(text, run.handledLine != kNoLine ? run.handledLine : run.currentLine);
    text.append(" handled, ");
  }
  if (next == kNoLine) {
    text.append("next past the last line");
  } else {
    text.append("next ");
    AppendLineNumber(text, next);
  }
  return text;
}

// The parts RunStatus words, with the line the next press handles already known.
RunStatusParts PartsOf(const RunState& run, int next) {
  if (!IsRunning(run)) return {};
  if (IsPastTheLastLine(run)) return {RunStatusKind::kPastTheLastLine, kNoLine, kNoLine};
  if (run.currentLine == kRunStarted) return {RunStatusKind::kStarted, kNoLine, next};
  const int handled = run.handledLine != kNoLine ? run.handledLine : run.currentLine;
  return {RunStatusKind::kHandled, handled, next};
}

}  // namespace

void NewLog(Workbench& bench) {
  bench.window.ClearLog();
}

std::string RunStatus(Workbench& bench) {
  // The next line is read only where the text shows it.
  const bool shown = IsRunning(bench.run) && !IsPastTheLastLine(bench.run);
  return StatusOf(bench.run, shown ? NextLine(bench) : kNoLine);
}

RunStatusParts RunStatusOf(Workbench& bench) {
  const bool shown = IsRunning(bench.run) && !IsPastTheLastLine(bench.run);
  return PartsOf(bench.run, shown ? NextLine(bench) : kNoLine);
}

std::string_view AskedLetter(std::string_view prompt) {
  // The prompt names the letter in angle brackets: "Input variable <a> :".
  const std::size_t open = prompt.find('<');
  const std::size_t close = prompt.find('>', open);
  return open == std::string_view::npos || close == std::string_view::npos
             ? std::string_view()
             : prompt.substr(open + 1, close - open - 1);
}

std::string AskingStatus(const Workbench& bench, std::string_view prompt) {
  return "Waiting for the value of <" + std::string(AskedLetter(prompt)) + "> (line " +
         Label(bench.run.currentLine) + ")";
}

std::optional<ErrorLineWritten> ErrorLineAt(Workbench& bench, int logIndex) {
  if (logIndex < 0 || logIndex >= bench.window.GetLogLineCount()) return std::nullopt;
  std::string text = bench.window.GetLogLine(logIndex);
  const std::optional<ErrorLineFields> fields = ParseErrorLine(text);
  if (!fields) return std::nullopt;
  return Written(bench, {logIndex, fields->code, fields->line, std::move(text)});
}

namespace {

// Carries out `command` and notes in `outcome` what it did: the press or Step Back, the log
// lines it wrote (after those `outcome` holds already), the error lines it wrote added to
// those of `outcome`, and what becomes of the error marks. The state it leaves is FinishOutcome's.
void CarryOutNoting(Workbench& bench, CommandId command, std::string_view argument,
                    Outcome& outcome) {
  WindowOperations& window = bench.window;
  const int logBefore = window.GetLogLineCount();
  NotingErrors noting(bench);
  const bool ours = command != CommandId::kExit && command != CommandId::kAbout;
  if (ours && command != CommandId::kExecute && command != CommandId::kStepBack) {
    ForgetPresses(bench);
  }
  outcome.carriedOut = CarryOut(bench, command, argument, outcome);
  const int logAfter = window.GetLogLineCount();
  outcome.logCut = logAfter < logBefore || (command == CommandId::kNewLog && logBefore > 0);
  outcome.firstLogLine = outcome.logCut ? logAfter : logBefore;
  outcome.logLineEnd = logAfter;
  for (const ErrorLineNote& note : noting.Notes()) outcome.errors.push_back(Written(bench, note));

  if (outcome.press) {
    outcome.marks = outcome.press->started ? ErrorMarks::kReplaceRun : ErrorMarks::kAddToRun;
  } else if (outcome.stepBack == StepBackOutcome::kSteppedBack) {
    outcome.marks = ErrorMarks::kTrimRun;
  } else if (command == CommandId::kSyntaxCheck) {
    // The check's marks: those of this check only.
    outcome.marks = ErrorMarks::kReplaceCheck;
  }
}

// Notes in `outcome` the state the command carried out left: the run, its lines, the Watch
// rows written since the rows written were last cleared and their marks, the status line.
void FinishOutcome(Workbench& bench, Outcome& outcome) {
  outcome.run = bench.run;
  outcome.running = IsRunning(bench.run);
  outcome.pastTheLastLine = IsPastTheLastLine(bench.run);
  outcome.nextLine = outcome.press ? outcome.press->nextLine : NextLine(bench);
  if (outcome.running && bench.run.handledLine != kNoLine) outcome.runLine = bench.run.handledLine;
  outcome.watchRows = RowsWritten(bench.watchShown);

  outcome.status = StatusOf(bench.run, outcome.nextLine);
  outcome.runStatus = PartsOf(bench.run, outcome.nextLine);
  if (outcome.stepBack && *outcome.stepBack != StepBackOutcome::kSteppedBack) {
    outcome.reason = std::string(StepBackStatusText(*outcome.stepBack));
    outcome.status = outcome.reason;
    outcome.runStatus.reset();
    return;
  }
  if (outcome.press || outcome.stepBack) {
    outcome.watchMarks = LatestWatchMarks(bench);
    outcome.changedValues = MarkRows(bench, outcome);
    const std::string& changes = outcome.changedValues;
    if (!changes.empty()) {
      outcome.spokenStatus.reserve(outcome.status.size() + changes.size() + kStatusRoom);
      outcome.spokenStatus.append(outcome.status).append("; changed: ").append(changes);
    }
  }
}

}  // namespace

Outcome RunCommand(Workbench& bench, CommandId command, std::string_view argument) {
  Outcome outcome;
  outcome.command = command;
  bench.watchShown.rowsWritten = 0;
  CarryOutNoting(bench, command, argument, outcome);
  FinishOutcome(bench, outcome);
  return outcome;
}

const PressOutcome& AddPress(Workbench& bench, Outcome& presses) {
  const bool first = !presses.press;
  if (first) {
    presses = Outcome{};
    // The Watch rows of every press of the fold, each as the latest press left it.
    bench.watchShown.rowsWritten = 0;
  }
  const int firstLogLine = presses.firstLogLine;
  const ErrorMarks marks = presses.marks;
  CarryOutNoting(bench, CommandId::kExecute, {}, presses);
  if (!first) {
    presses.firstLogLine = firstLogLine;
    // A fold whose first press started a run replaces the marks of the run before.
    if (marks == ErrorMarks::kReplaceRun) presses.marks = marks;
  }
  return *presses.press;
}

void FinishPresses(Workbench& bench, Outcome& presses) {
  FinishOutcome(bench, presses);
}

}  // namespace korvane
