// SPDX-License-Identifier: MIT
#include "interpreter/trace.h"

#include <bit>
#include <cstdint>
#include <string>

#include "interpreter/narration.h"
#include "interpreter/predict.h"
#include "interpreter/step_back.h"
#include "window/program_reader.h"
#include "window/workbench.h"

namespace korvane {

namespace {

// Fills `row` as MakeTraceRow makes it. With `previous`, the row of the press just before in
// the same run, the letters are taken from it and only those the press wrote are looked at
// again: a press changes no other letter (Step Back relies on that too), and a long run makes
// a row per press.
void FillTraceRow(const Workbench& bench, long long press, const PressRecord& record,
                  const RunState& runBefore, const TraceRow* previous, TraceRow& row) {
  row.press = press;
  row.line = record.handledLine;
  row.kind = record.kind;
  row.next = record.nextLine;
  row.written = record.assigned;
  row.refused = record.refused;
  row.dismissed = record.dismissed;
  row.errorLines = record.errorLines;
  row.firstLogLine = record.firstLogLine;
  row.logLineEnd = record.logLineEnd;
  // Judged by the run as it stood before the press, because the press itself may already have set
  // `bench.run` going or ended it.
  row.start = !IsRunning(runBefore);
  // A press that simply moves on handles the line after `currentLine`: with 4 before, handling 5
  // is no skip and handling 7 is one. A press that handled no line never counts as skipping.
  row.skipped = record.handledLine != kNoLine && record.handledLine != runBefore.currentLine + 1;
  row.running = IsRunning(bench.run);
  const VariableTable& after = bench.variables;
  std::uint32_t letters = ~std::uint32_t{0};
  if (previous != nullptr) {
    row.declared = previous->declared;
    row.values = previous->values;
    letters = record.assigned;
  }
  // Bit 0 stands for no letter, so it is cleared first. Each round takes the lowest set bit and
  // `letters & (letters - 1)` removes it: bits 1 and 3 give k = 1, then k = 3.
  for (letters &= ~std::uint32_t{1}; letters != 0; letters &= letters - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(letters));
    // Without a previous row the mask is all ones, so bits above the last letter are set too. The
    // bits come in rising order, so the first one past the letters ends the loop before it can
    // index the tables.
    if (k > kLetterCount) break;
    const std::uint32_t bit = std::uint32_t{1} << k;
    // The value is zeroed along with the bit, so that nothing copied from the previous row stays
    // behind for an undeclared letter.
    if (after.declared[k] == 0) {
      row.declared &= ~bit;
      row.values[k] = {};
      continue;
    }
    row.declared |= bit;
    row.values[k] = after.values[k].bytes;
  }
  if (record.handledLine != kNoLine) {
    const int count = bench.window.GetProgramLineCount();
    ProgramLineReader reader;
    row.text = reader.Read(bench.window, record.handledLine, count);
    // The condition stands on the line after the "if". In a text of 10 lines an "if" at index 9
    // has none, and the bound keeps the read inside the text.
    row.hasCondition =
        record.kind == StatementKind::OST_IF && record.handledLine + 1 < bench.run.lineCount;
    if (row.hasCondition) row.condition = reader.Read(bench.window, record.handledLine + 1, count);
  }
}

}  // namespace

TraceRow MakeTraceRow(const Workbench& bench, long long press, const PressRecord& record,
                      const RunState& runBefore) {
  TraceRow row;
  FillTraceRow(bench, press, record, runBefore, nullptr, row);
  return row;
}

void AddTraceRow(Workbench& bench, const PressRecord& record, const RunState& runBefore) {
  TraceTable& trace = bench.trace;
  if (!IsRunning(runBefore)) trace.runStart = trace.rows.size();
  const std::size_t index = trace.rows.size();
  // Numbers count from the run's start row: with `runStart` 5, the row at index 7 is press 3.
  const auto press = static_cast<long long>(index - trace.runStart) + 1;
  // The row is added before `previous` is taken, since growing the list may move the rows and
  // would leave an earlier pointer dangling.
  TraceRow& row = trace.rows.emplace_back();
  // A start press finds the letters reset; a later one those the row before left.
  const TraceRow* previous = index > trace.runStart ? &trace.rows[index - 1] : nullptr;
  FillTraceRow(bench, press, record, runBefore, previous, row);
  // The predictions made for this press are judged by the values it left.
  row.predictions = std::move(trace.pending);
  // A moved-from list has no promised content, so it is emptied explicitly before predictions for
  // the next press are collected.
  trace.pending.clear();
  for (Prediction& prediction : row.predictions) {
    const std::size_t k = LetterIndex(prediction.letter);
    const std::optional<NumberBytes> value = PredictedValue(prediction.text);
    // An undeclared letter has zero bytes in the row, so the declared bit is tested as well;
    // otherwise a prediction of zero would count as right for it. A text that yields no value is
    // wrong.
    prediction.right = value && (row.declared >> k & 1U) != 0 && *value == row.values[k];
  }
}

std::string TraceNarration(std::span<const TraceRow> rows, std::size_t index) {
  return Spelled(TraceNarrationOf(rows, index));
}

Phrase TraceNarrationOf(std::span<const TraceRow> rows, std::size_t index) {
  const TraceRow& row = rows[index];
  // A start row gets no predecessor even when another row stands before it, as that row would
  // belong to an earlier run.
  return NarrationOf(row, row.start || index == 0 ? nullptr : &rows[index - 1]);
}

std::string LatestNarration(const Workbench& bench) {
  const std::optional<Phrase> latest = LatestNarrationOf(bench);
  return latest ? Spelled(*latest) : std::string();
}

std::optional<Phrase> LatestNarrationOf(const Workbench& bench) {
  const std::span<const TraceRow> rows = RunTraceRows(bench);
  // Returning here also keeps `rows.size() - 1` from wrapping round on an empty run.
  if (rows.empty()) return std::nullopt;
  return TraceNarrationOf(rows, rows.size() - 1);
}

void DropLatestTraceRow(Workbench& bench) {
  TraceTable& trace = bench.trace;
  if (trace.rows.empty()) return;
  const bool start = trace.rows.back().start;
  trace.rows.pop_back();
  if (!start) return;
  // The run before begins at its own start row.
  trace.runStart = 0;
  // `i` runs one above the index so that the unsigned counter can stop at 0. With runs starting at
  // rows 0, 4 and 9, dropping row 9 searches from row 8 down and sets `runStart` to 4.
  for (std::size_t i = trace.rows.size(); i > 0; --i) {
    if (trace.rows[i - 1].start) {
      trace.runStart = i - 1;
      break;
    }
  }
}

void DropEarlierTraceRuns(Workbench& bench) {
  TraceTable& trace = bench.trace;
  // The latest run's rows move to the front, which is why `runStart` must become 0 straight
  // afterwards.
  trace.rows.erase(trace.rows.begin(),
                   trace.rows.begin() + static_cast<std::ptrdiff_t>(trace.runStart));
  trace.runStart = 0;
}

std::span<const TraceRow> RunTraceRows(const Workbench& bench) {
  const TraceTable& trace = bench.trace;
  return std::span<const TraceRow>(trace.rows).subspan(trace.runStart);
}

bool CanGoBackTo(const Workbench& bench, std::size_t presses) {
  const std::size_t rows = RunTraceRows(bench).size();
  // Each row after `presses` takes one remembered press to undo: going from 10 rows back to 7
  // needs 3. `presses <= rows` is tested first so that the unsigned subtraction cannot wrap.
  return presses >= 1 && presses <= rows && rows - presses <= bench.history.presses.size();
}

bool GoBackTo(Workbench& bench, std::size_t presses) {
  if (!CanGoBackTo(bench, presses)) return false;
  while (RunTraceRows(bench).size() > presses) StepBack(bench);
  return true;
}

}  // namespace korvane
