// SPDX-License-Identifier: MIT
// Runs an arbitrary program as a user pressing Execute would, with arbitrary answers to its
// input questions and other commands chosen between the presses.
//
// Input: PROGRAM [NUL ANSWERS [NUL SCHEDULE]]. ANSWERS holds one answer per LF-ended line,
// queued for the input dialog in order; a line of the one byte ESC dismisses that opening,
// and once the answers are used up every opening is dismissed. SCHEDULE holds one byte per
// press, naming what is done just before it: Stop, Syntax Check, Optimize, New Log, a press
// stepped back at once, or nothing.
// The window presses Execute as often as the program has lines, and a few times more.
//
// Properties, after every command: InMemo is blocked exactly while a run is active; every
// error line of the log has the exact form with a known code; the Watch header is as set up,
// the rows show the declared letters packed from row 1 in alphabetical order, each name cell
// "   x" and each value cell the letter's value as six groups of four base-4 digits, each
// followed by '.', with a sign group of 0000 or 3333, and every row below them is empty; only
// Execute changes the Watch. Every press of an active run moves it forward, and a press that
// ends it logs the END_OF_PROGRAM stop lines, so a run that nothing stops has ended or left
// its text once it has had as many presses as its text has lines. A press stepped back leaves
// the log, the Watch, the editor, the run and the variables exactly as they were before it,
// and takes the trace row it added, whose narration could be told.
// Built as fuzz_run_long, the input is made of a piece repeated (fuzz/long_input.h), up to
// 9 MiB: the longest programs, whose logs move to their temporary file and are cut there by
// the presses stepped back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "checker/syntax_check.h"
#include "fuzz/log_forms.h"
#include "fuzz/long_input.h"
#include "interpreter/executor.h"
#include "interpreter/run_state.h"
#include "interpreter/step_back.h"
#include "interpreter/trace.h"
#include "language/letters.h"
#include "language/limits.h"
#include "language/quaternary_number.h"
#include "optimizer/optimize.h"
#include "window/headless_window.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/commands.h"
#include "workbench/system_files.h"

namespace {

using korvane::HeadlessWindow;
using korvane::Workbench;

constexpr int kExtraPresses = 4;
// The longest input the long-input mode makes: a program past the longest one, its answers
// and its schedule.
constexpr std::size_t kMaxInputBytes = 9 * 1024 * 1024;
// Syntax Check and Optimize read the whole text; a few of each keep one input fast.
constexpr int kMostTextCommands = 4;

// The next part of `input` up to its next NUL (all of it without one); the NUL is passed over.
std::string_view TakePart(std::string_view& input) {
  const std::size_t end = input.find('\0');
  const std::string_view part = input.substr(0, end);
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  return part;
}

void QueueAnswers(HeadlessWindow& window, std::string_view answers) {
  while (!answers.empty()) {
    const std::size_t end = answers.find('\n');
    const std::string_view answer = answers.substr(0, end);
    answers.remove_prefix(end == std::string_view::npos ? answers.size() : end + 1);
    if (answer == "\x1b") {
      window.QueueInputAnswer(std::nullopt);
    } else {
      window.QueueInputAnswer(std::string(answer));
    }
  }
}

// True when `cell` is a value in display form: six groups of four base-4 digits, each followed
// by '.', the first (the sign byte) 0000 or 3333.
bool IsValueCell(const std::string& cell) {
  if (cell.size() != 30) return false;
  for (std::size_t at = 0; at < 30; ++at) {
    const char c = cell[at];
    if (at % 5 == 4 ? c != '.' : (c < '0' || c > '3')) return false;
  }
  return cell.starts_with("0000.") || cell.starts_with("3333.");
}

using WatchCells =
    std::array<std::array<std::string, HeadlessWindow::kWatchColumns>, HeadlessWindow::kWatchRows>;

WatchCells WatchOf(const HeadlessWindow& window) {
  WatchCells cells;
  for (int row = 0; row < HeadlessWindow::kWatchRows; ++row) {
    for (int column = 0; column < HeadlessWindow::kWatchColumns; ++column) {
      cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
          window.WatchCell(row, column);
    }
  }
  return cells;
}

// Aborts unless the Watch shows the declared letters of the variable table as a refresh does.
void CheckWatch(const HeadlessWindow& window, const Workbench& bench) {
  if (window.WatchCell(0, 0) != "Variable" ||
      window.WatchCell(0, 1) != "  Value (in 4-based system)") {
    std::abort();
  }
  int row = 1;
  for (std::size_t k = 1; k <= korvane::kLetterCount; ++k) {
    if (bench.variables.declared[k] != 1) continue;
    const char letter = static_cast<char>('a' + k - 1);
    const std::string& value = window.WatchCell(row, 1);
    if (window.WatchCell(row, 0) != std::string("   ") + letter || !IsValueCell(value) ||
        value != korvane::FormatQuaternary(bench.variables.values[k].bytes)) {
      std::abort();
    }
    ++row;
  }
  for (; row <= static_cast<int>(korvane::kLetterCount); ++row) {
    if (!window.WatchCell(row, 0).empty() || !window.WatchCell(row, 1).empty()) std::abort();
  }
}

// Aborts unless InMemo is blocked exactly during a run and every error line the log gained
// since line `from` has the exact form.
void CheckWindow(const HeadlessWindow& window, const Workbench& bench, int from) {
  if (window.IsInMemoBlocked() != korvane::IsRunning(bench.run)) std::abort();
  for (int i = from < 0 ? 0 : from; i < window.GetLogLineCount(); ++i) {
    const std::string_view line = window.LogLineView(i);
    if (line.starts_with("ERROR") && !korvane::fuzz::ParseErrorLine(line)) std::abort();
  }
}

// What a press may change: the log, the Watch, the editor's block, the run and the variables.
// A log longer than this is compared by its length and its last kComparedLogLines lines only,
// so that a long run can be stepped back often.
constexpr int kWholeLogCompared = 10000;
constexpr int kComparedLogLines = 1000;

struct PressedState {
  int logLines = 0;
  std::string log;
  WatchCells watch;
  bool blocked = false;
  korvane::RunState run;
  korvane::LetterTable<std::uint8_t> declared{};
  korvane::LetterTable<korvane::NumberBytes> values{};
  std::uint32_t changed = 0;
  std::uint8_t errorSeen = 0;

  static PressedState Of(const HeadlessWindow& window, const Workbench& bench) {
    PressedState state;
    state.logLines = window.GetLogLineCount();
    const int first = state.logLines <= kWholeLogCompared ? 0 : state.logLines - kComparedLogLines;
    for (int i = first; i < state.logLines; ++i) {
      state.log.append(window.LogLineView(i)).push_back('\n');
    }
    state.watch = WatchOf(window);
    state.blocked = window.IsInMemoBlocked();
    state.run = bench.run;
    state.declared = bench.variables.declared;
    for (std::size_t k = 0; k < state.values.size(); ++k) {
      state.values[k] = bench.variables.values[k].bytes;
    }
    state.changed = bench.variables.changed;
    state.errorSeen = bench.diagnostics.errorSeen;
    return state;
  }

  bool operator==(const PressedState& other) const {
    return logLines == other.logLines && log == other.log && watch == other.watch &&
           blocked == other.blocked && run.currentLine == other.run.currentLine &&
           run.lineCount == other.run.lineCount && declared == other.declared &&
           values == other.values && changed == other.changed && errorSeen == other.errorSeen;
  }
};

// Presses Execute through the command table and steps back at once; aborts unless the press
// added one trace row, told in a sentence, and the Step Back took it and left everything as
// it was.
void PressAndStepBack(Workbench& bench, HeadlessWindow& window) {
  const PressedState before = PressedState::Of(window, bench);
  const std::size_t rows = bench.trace.rows.size();
  korvane::RunCommand(bench, korvane::CommandId::kExecute);
  if (bench.trace.rows.size() != rows + 1 || korvane::LatestNarration(bench).empty()) {
    std::abort();
  }
  if (korvane::StepBack(bench) != korvane::StepBackOutcome::kSteppedBack) std::abort();
  if (!(PressedState::Of(window, bench) == before) || bench.trace.rows.size() != rows) {
    std::abort();
  }
}

// Stop, Syntax Check, Optimize or New Log, by `choice`; they leave the Watch as it was.
void RunOtherCommand(Workbench& bench, HeadlessWindow& window, std::uint8_t choice,
                     int& textCommands) {
  const WatchCells watch = WatchOf(window);
  const int from = window.GetLogLineCount();
  switch (choice % 8) {
    case 1:
      korvane::RunCommand(bench, korvane::CommandId::kStop);
      break;
    case 2:
      if (textCommands++ < kMostTextCommands) korvane::SyntaxCheck(bench);
      break;
    case 3:
      if (textCommands++ < kMostTextCommands) korvane::Optimize(bench);
      break;
    case 4:
      korvane::NewLog(bench);
      break;
    case 5:
      PressAndStepBack(bench, window);
      break;
    default:
      return;
  }
  if (WatchOf(window) != watch) std::abort();
  CheckWindow(window, bench, choice % 8 == 4 ? 0 : from);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string expanded = korvane::fuzz::Expanded(
      std::string_view(reinterpret_cast<const char*>(data), size), kMaxInputBytes);
  std::string_view input = expanded;
  const std::string_view program = TakePart(input);
  const std::string_view answers = TakePart(input);
  const std::string_view schedule = input;

  HeadlessWindow window;
  window.SetProgramText(program);
  QueueAnswers(window, answers);
  korvane::SystemFiles files;
  Workbench bench(window, files);
  korvane::SetUpWatch(bench);

  // A text longer than a program may be (the long-input mode makes them) is refused by the
  // start press: one message line, the run idle.
  if (const int lines = window.GetProgramLineCount(); lines > korvane::kMaxProgramLines) {
    korvane::Execute(bench);
    if (korvane::IsRunning(bench.run) || window.IsInMemoBlocked() ||
        window.GetLogLineCount() != 1 ||
        window.GetLogLine(0) != korvane::TextTooLongMessage(lines, "started")) {
      std::abort();
    }
    return 0;
  }
  const int presses = window.GetProgramLineCount() + kExtraPresses;
  int textCommands = 0;
  int runLines = 0;      // lines of the text the latest run started on
  int pressesOfRun = 0;  // presses since its start press, while nothing stopped it
  for (int press = 0; press < presses; ++press) {
    if (static_cast<std::size_t>(press) < schedule.size()) {
      RunOtherCommand(bench, window,
                      static_cast<std::uint8_t>(schedule[static_cast<std::size_t>(press)]),
                      textCommands);
    }
    const bool wasRunning = korvane::IsRunning(bench.run);
    const int lineBefore = bench.run.currentLine;
    const int from = window.GetLogLineCount();
    korvane::Execute(bench);
    const int line = bench.run.currentLine;
    if (!wasRunning) {
      // The start press handles no line; a text too long to run would leave the run idle.
      if (line != -1) std::abort();
      runLines = window.GetProgramLineCount();
      pressesOfRun = 0;
    } else {
      ++pressesOfRun;
      if (korvane::IsRunning(bench.run)) {
        constexpr int kLargest = std::numeric_limits<std::int16_t>::max();
        if (line <= lineBefore && line != kLargest) std::abort();
      } else {
        const int count = window.GetLogLineCount();
        if (count < 2 || !window.LogLineView(count - 2).ends_with(korvane::kReasonEndOfProgram) ||
            window.LogLineView(count - 1) != "MESSAGE: InMemo has been unblocked") {
          std::abort();
        }
      }
      // As many presses as lines: the run has ended or has left its text.
      if (pressesOfRun >= runLines && korvane::IsRunning(bench.run) && line < runLines) {
        std::abort();
      }
    }
    CheckWatch(window, bench);
    CheckWindow(window, bench, from);
  }
  return 0;
}
