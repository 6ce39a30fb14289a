// SPDX-License-Identifier: MIT
#include "interpreter/executor.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "interpreter/readln.h"
#include "interpreter/run_state.h"
#include "interpreter/statements.h"
#include "language/limits.h"
#include "language/line_classifier.h"
#include "language/text_helpers.h"
#include "window/program_reader.h"
#include "window/watch_table.h"
#include "window/workbench.h"

namespace korvane {
namespace {

// Moves the run `by` lines forward. A run past its last line keeps counting presses, so the
// index stops at the largest line index the run state can hold instead of wrapping round to
// the negative values that mean "started" and "idle"; it is past every text all the same.
std::int16_t Moved(int line, int by) {
  constexpr int kLargest = std::numeric_limits<std::int16_t>::max();
  const int next = line + by;
  return static_cast<std::int16_t>(next > kLargest ? kLargest : next);
}

void Advance(RunState& run, int by) {
  run.currentLine = Moved(run.currentLine, by);
}

bool InsideText(const RunState& run, int line) {
  return line >= 0 && line < run.lineCount;
}

bool InsideText(const RunState& run) {
  return InsideText(run, run.currentLine);
}

// Reads line `index` of InMemo, normalised, through the press's `reader`.
std::string_view ReadTextAt(const Workbench& bench, ProgramLineReader& reader, int index) {
  return reader.Read(bench.window, index, bench.window.GetProgramLineCount());
}

// Reads line `index` of InMemo into `line` (normalised and classified); its text is valid
// until the next read through `reader`.
void ReadLineAt(const Workbench& bench, ProgramLineReader& reader, int index, LineView& line) {
  line.text = ReadTextAt(bench, reader, index);
  line.kind = ClassifyLine(line.text);
}

// Room for the longest recognition message: its fixed parts, five digits and the longest tag.
constexpr std::size_t kRecognitionRoom = 64;

// "MESSAGE: The line #<index> has been recognized: <tag>" written into `room` (an index below
// ten with a leading 0), returned as a view of it. `index` is a line of the text: 0 to
// 32766. Built from fixed parts with known sizes, as the message of every press is.
std::string_view RecognitionMessage(std::array<char, kRecognitionRoom>& room, int index,
                                    StatementKind kind) {
  constexpr std::string_view kPrefix = "MESSAGE: The line #";
  constexpr std::string_view kMiddle = " has been recognized: ";
  const std::string_view tag = StatementKindText(kind);
  char* at = room.data();
  std::memcpy(at, kPrefix.data(), kPrefix.size());
  at += kPrefix.size();
  at = WriteLineNumber(at, index);
  std::memcpy(at, kMiddle.data(), kMiddle.size());
  at += kMiddle.size();
  std::memcpy(at, tag.data(), tag.size());
  at += tag.size();
  return {room.data(), static_cast<std::size_t>(at - room.data())};
}

// The start press: a text longer than a run can address is refused and the run stays idle.
void StartPress(Workbench& bench) {
  const int lines = bench.window.GetProgramLineCount();
  if (lines > kMaxProgramLines) {
    bench.window.AppendLog(TextTooLongMessage(lines, "started"));
    bench.run.currentLine = kRunIdle;
    return;
  }
  StartProgram(bench);
}

// The "if" at line i: evaluates line i + 1 and jumps to the "then" (i + 2) or the "else"
// (i + 4) line; no move when the next line is no condition or there is none.
void IfStep(Workbench& bench, ProgramLineReader& reader) {
  RunState& run = bench.run;
  const int conditionLine = run.currentLine + 1;
  ConditionOutcome outcome = ConditionOutcome::kNone;
  if (conditionLine < run.lineCount) {
    // Classified once, by the evaluation.
    outcome = EvaluateCondition(bench.variables, ReadTextAt(bench, reader, conditionLine));
  }
  if (outcome == ConditionOutcome::kThen) {
    bench.window.AppendLog("MESSAGE: Jump to THEN will be done");
    Advance(run, 2);
  } else if (outcome == ConditionOutcome::kElse) {
    bench.window.AppendLog("MESSAGE: Jump to ELSE will be done");
    Advance(run, 4);
  }
}

void CarryOut(Workbench& bench, ProgramLineReader& reader, const LineView& line,
              PressRecord* record) {
  if (IsOperatorKind(line.kind)) {
    ExecuteOperatorAssignment(bench, line.kind, line.text);
  } else if (line.kind == StatementKind::MST_VAR) {
    ExecuteDeclaration(bench, line.text);
  } else if (line.kind == StatementKind::APP_CONST) {
    ExecuteConstAssignment(bench, line.text);
  } else if (line.kind == StatementKind::OST_RDLN) {
    ExecuteReadln(bench, line.text, record);
  } else if (line.kind == StatementKind::OST_IF) {
    IfStep(bench, reader);
  }
  // Frame lines, keywords, conditions on their own and unknown lines do nothing more.
}

// The line a press handles when the run reaches line `at` of the text: `at` itself, or past an
// "else" there the line after the ELSE assignment (the branch is passed over), which may lie
// past the text; read into `line` when it lies inside. Execute and NextLine both find the
// line of a press here.
int LineToHandle(const Workbench& bench, ProgramLineReader& reader, int at, LineView& line) {
  ReadLineAt(bench, reader, at, line);
  if (line.kind != StatementKind::OST_ELSE) return at;
  const std::int16_t skipped = Moved(at, 2);
  if (InsideText(bench.run, skipped)) ReadLineAt(bench, reader, skipped, line);
  return skipped;
}

// Handles the line at currentLine, which lies inside the text, and notes it in `record` when
// there is one.
void LinePress(Workbench& bench, ProgramLineReader& reader, PressRecord* record) {
  RunState& run = bench.run;
  LineView line;
  run.currentLine = static_cast<std::int16_t>(LineToHandle(bench, reader, run.currentLine, line));
  // A skip that leaves the text finds no line to announce.
  if (!InsideText(run)) return;
  run.handledLine = run.currentLine;
  if (record != nullptr) {
    record->handledLine = run.currentLine;
    record->kind = line.kind;
  }
  std::array<char, kRecognitionRoom> room;
  bench.window.AppendLog(RecognitionMessage(room, run.currentLine, line.kind));
  CarryOut(bench, reader, line, record);
}

// Notes in `record` the letters written since the variable table's record of changed letters
// stood at `changedBefore`, with their values now; a reset (bit 0) is no letter.
void NoteAssigned(const VariableTable& variables, std::uint32_t changedBefore,
                  PressRecord& record) {
  record.assigned = variables.changed & ~changedBefore & ~std::uint32_t{1};
  for (std::uint32_t letters = record.assigned; letters != 0; letters &= letters - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(letters));
    record.values[k] = variables.values[k].bytes;
  }
}

// NextLine, reading through `reader`.
int NextLineThrough(const Workbench& bench, ProgramLineReader& reader) {
  const RunState& run = bench.run;
  // An idle run's next press only starts it.
  if (!IsRunning(run)) return kNoLine;
  const int at = Moved(run.currentLine, 1);
  if (!InsideText(run, at)) return kNoLine;
  LineView line;
  const int handled = LineToHandle(bench, reader, at, line);
  return InsideText(run, handled) ? handled : kNoLine;
}

}  // namespace

void Execute(Workbench& bench, PressRecord* record) {
  const std::uint32_t changedBefore = bench.variables.changed;
  const std::int64_t errorLinesBefore = bench.diagnostics.errorLinesWritten;
  if (record != nullptr) {
    *record = PressRecord{};
    record->firstLogLine = bench.window.GetLogLineCount();
  }
  RunState& run = bench.run;
  Advance(run, 1);
  run.handledLine = kNoLine;
  if (run.currentLine == kRunStarted) StartPress(bench);
  // The lines a press reads, its own and the next one, go through one reader.
  ProgramLineReader reader;
  if (InsideText(run)) LinePress(bench, reader, record);
  if (run.currentLine + 1 == run.lineCount) StopProgram(bench, kReasonEndOfProgram);
  if (record != nullptr && record->handledLine >= 0) {
    NoteAssigned(bench.variables, changedBefore, *record);
  }
  RefreshWatch(bench);
  if (record != nullptr) {
    record->nextLine = static_cast<std::int16_t>(NextLineThrough(bench, reader));
    record->logLineEnd = bench.window.GetLogLineCount();
    record->errorLines = static_cast<int>(bench.diagnostics.errorLinesWritten - errorLinesBefore);
  }
}

int NextLine(Workbench& bench) {
  ProgramLineReader reader;
  return NextLineThrough(bench, reader);
}

}  // namespace korvane
