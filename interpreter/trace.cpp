// SPDX-License-Identifier: MIT
#include "interpreter/trace.h"

#include <string>

#include "interpreter/narration.h"
#include "interpreter/predict.h"
#include "interpreter/step_back.h"
#include "window/program_reader.h"
#include "window/workbench.h"

namespace korvane {

TraceRow MakeTraceRow(const Workbench& bench, long long press, const PressRecord& record,
                      const RunState& runBefore) {
  TraceRow row;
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
  row.start = !IsRunning(runBefore);
  row.skipped = record.handledLine != kNoLine && record.handledLine != runBefore.currentLine + 1;
  row.running = IsRunning(bench.run);
  const VariableTable& after = bench.variables;
  for (std::size_t k = 1; k <= kLetterCount; ++k) {
    if (after.declared[k] == 0) continue;
    row.declared |= std::uint32_t{1} << k;
    row.values[k] = after.values[k].bytes;
  }
  if (record.handledLine != kNoLine) {
    const int count = bench.window.GetProgramLineCount();
    ProgramLineReader reader;
    row.text = reader.Read(bench.window, record.handledLine, count);
    row.hasCondition =
        record.kind == StatementKind::OST_IF && record.handledLine + 1 < bench.run.lineCount;
    if (row.hasCondition) row.condition = reader.Read(bench.window, record.handledLine + 1, count);
  }
  return row;
}

void AddTraceRow(Workbench& bench, const PressRecord& record, const RunState& runBefore) {
  TraceTable& trace = bench.trace;
  if (!IsRunning(runBefore)) trace.runStart = trace.rows.size();
  const auto press = static_cast<long long>(trace.rows.size() - trace.runStart) + 1;
  TraceRow row = MakeTraceRow(bench, press, record, runBefore);
  // The predictions made for this press are judged by the values it left.
  row.predictions = std::move(trace.pending);
  trace.pending.clear();
  for (Prediction& prediction : row.predictions) {
    const std::size_t k = LetterIndex(prediction.letter);
    const std::optional<NumberBytes> value = PredictedValue(prediction.text);
    prediction.right = value && (row.declared >> k & 1U) != 0 && *value == row.values[k];
  }
  trace.rows.push_back(std::move(row));
}

std::string TraceNarration(std::span<const TraceRow> rows, std::size_t index) {
  return Spelled(TraceNarrationOf(rows, index));
}

Phrase TraceNarrationOf(std::span<const TraceRow> rows, std::size_t index) {
  const TraceRow& row = rows[index];
  return NarrationOf(row, row.start || index == 0 ? nullptr : &rows[index - 1]);
}

std::string LatestNarration(const Workbench& bench) {
  const std::optional<Phrase> latest = LatestNarrationOf(bench);
  return latest ? Spelled(*latest) : std::string();
}

std::optional<Phrase> LatestNarrationOf(const Workbench& bench) {
  const std::span<const TraceRow> rows = RunTraceRows(bench);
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
  for (std::size_t i = trace.rows.size(); i > 0; --i) {
    if (trace.rows[i - 1].start) {
      trace.runStart = i - 1;
      break;
    }
  }
}

void DropEarlierTraceRuns(Workbench& bench) {
  TraceTable& trace = bench.trace;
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
  return presses >= 1 && presses <= rows && rows - presses <= bench.history.presses.size();
}

bool GoBackTo(Workbench& bench, std::size_t presses) {
  if (!CanGoBackTo(bench, presses)) return false;
  while (RunTraceRows(bench).size() > presses) StepBack(bench);
  return true;
}

}  // namespace korvane
