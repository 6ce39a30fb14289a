// SPDX-License-Identifier: MIT
#include "interpreter/step_back.h"

#include <bit>

#include "interpreter/run_state.h"
#include "interpreter/trace.h"
#include "language/letters.h"
#include "window/watch_table.h"
#include "window/workbench.h"

namespace korvane {
namespace {

// Bits 1 to 26 of a set of letters: every letter.
constexpr std::uint32_t kEveryLetter =
    ((std::uint32_t{1} << (kLetterCount + 1)) - 1) & ~std::uint32_t{1};
// Bit 0 of the variable table's record of written letters: the whole table changed.
constexpr std::uint32_t kWholeTable = 1;

// True when `a` and `b` hold the same bytes and the same flag words.
bool SameValue(const QuaternaryNumber& a, const QuaternaryNumber& b) {
  // The flag words count too, so a press that changes only carry or shiftBit is still saved for
  // undoing.
  return a.bytes == b.bytes && a.carry == b.carry && a.shiftBit == b.shiftBit;
}

}  // namespace

PressRecord ExecuteRemembered(Workbench& bench) {
  PressHistory& history = bench.history;
  PressUndo undo;
  undo.run = bench.run;
  undo.logLines = bench.window.GetLogLineCount();
  undo.changedBefore = bench.variables.changed;
  undo.firstLetter = static_cast<std::uint32_t>(history.letters.size());
  undo.errorSeen = bench.diagnostics.errorSeen;
  undo.watchWritten = bench.watchShown.written;
  const VariableTable before = bench.variables;

  PressRecord record;
  Execute(bench, &record);

  const VariableTable& after = bench.variables;
  undo.namesFilled = before.names != after.names;
  // Only a start press resets the table; any other press changes only the letters it wrote.
  const bool started = !IsRunning(undo.run) && IsRunning(bench.run);
  const std::uint32_t candidates = started ? ~std::uint32_t{0} : record.assigned;
  for (std::uint32_t letters = candidates & kEveryLetter; letters != 0; letters &= letters - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(letters));
    const bool sameDeclared = before.declared[k] == after.declared[k];
    if (!sameDeclared || !SameValue(before.values[k], after.values[k])) {
      history.letters.push_back(
          {static_cast<std::uint8_t>(k), before.declared[k], before.values[k]});
    }
    const bool shownBefore = before.declared[k] == 1;
    if (after.declared[k] == 1 &&
        (!shownBefore || before.values[k].bytes != after.values[k].bytes)) {
      undo.marks |= std::uint32_t{1} << k;
    }
  }
  undo.textRevision = bench.window.GetProgramRevision();
  history.presses.push_back(undo);
  history.forgotten = false;
  AddTraceRow(bench, record, undo.run);
  return record;
}

StepBackOutcome StepBack(Workbench& bench) {
  PressHistory& history = bench.history;
  if (history.presses.empty()) {
    return history.forgotten ? StepBackOutcome::kForgotten : StepBackOutcome::kNoPress;
  }
  // A run never goes on over a text it did not run on.
  if (history.presses.back().textRevision != bench.window.GetProgramRevision()) {
    ForgetPresses(bench);
    return StepBackOutcome::kTextChanged;
  }
  const PressUndo undo = history.presses.back();
  history.presses.pop_back();
  DropLatestTraceRow(bench);

  bench.window.TruncateLog(undo.logLines);
  VariableTable& variables = bench.variables;
  std::uint32_t restored = 0;
  for (std::size_t i = undo.firstLetter; i < history.letters.size(); ++i) {
    const SavedLetter& saved = history.letters[i];
    if (variables.declared[saved.index] != saved.declared) restored |= kWholeTable;
    variables.declared[saved.index] = saved.declared;
    variables.values[saved.index] = saved.value;
    restored |= std::uint32_t{1} << saved.index;
  }
  history.letters.resize(undo.firstLetter);
  if (undo.namesFilled) variables.names = {};

  const bool wasRunning = IsRunning(bench.run);
  bench.run = undo.run;
  if (IsRunning(bench.run) != wasRunning) bench.window.SetInMemoBlocked(IsRunning(bench.run));
  bench.diagnostics.errorSeen = undo.errorSeen;

  // The rows show the table as it was again: those of the letters put back, and every row
  // when a letter's declaration was undone (the rows are packed anew).
  variables.changed = restored;
  RefreshWatch(bench);
  variables.changed = undo.changedBefore;
  bench.watchShown.written = undo.watchWritten;
  return StepBackOutcome::kSteppedBack;
}

std::string_view StepBackStatusText(StepBackOutcome outcome) {
  switch (outcome) {
    case StepBackOutcome::kSteppedBack:
      return "";
    case StepBackOutcome::kNoPress:
      return "Step Back: there is no Execute press to undo";
    case StepBackOutcome::kForgotten:
      return "Step Back: the presses before the latest other command cannot be undone";
    case StepBackOutcome::kTextChanged:
      return "Step Back: the text has changed since the latest press, which cannot be undone";
  }
  return "";
}

void ForgetPresses(Workbench& bench) {
  DropEarlierTraceRuns(bench);
  PressHistory& history = bench.history;
  if (history.presses.empty()) return;
  history.presses.clear();
  history.letters.clear();
  history.forgotten = true;
}

std::uint32_t LatestWatchMarks(const Workbench& bench) {
  const std::vector<PressUndo>& presses = bench.history.presses;
  return presses.empty() ? 0 : presses.back().marks;
}

std::size_t HistoryBytes(const Workbench& bench) {
  const PressHistory& history = bench.history;
  // Counts capacity, not size, so the figure does not fall when ForgetPresses clears the lists.
  return history.presses.capacity() * sizeof(PressUndo) +
         history.letters.capacity() * sizeof(SavedLetter);
}

}  // namespace korvane
