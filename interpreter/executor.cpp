#include "interpreter/executor.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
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
void Advance(RunState& run, int by) {
  constexpr int kLargest = std::numeric_limits<std::int16_t>::max();
  const int next = run.currentLine + by;
  run.currentLine = static_cast<std::int16_t>(next > kLargest ? kLargest : next);
}

bool InsideText(const RunState& run) {
  return run.currentLine >= 0 && run.currentLine < run.lineCount;
}

// A line of InMemo as a press takes it: its normalised text, seen without a copy where it
// needs none (valid until the next read), and its kind.
struct PressLine {
  std::string_view text;
  StatementKind kind = StatementKind::UNKNOWN_STRING;
};

// Reads line `index` of InMemo, normalised, through the workbench's line buffers.
std::string_view ReadTextAt(Workbench& bench, int index) {
  return ReadNormalizedLine(bench.window, index, bench.window.GetProgramLineCount(),
                            bench.lineBuffer, bench.lineStorage);
}

// Reads line `index` of InMemo into `line` (normalised and classified).
void ReadLineAt(Workbench& bench, int index, PressLine& line) {
  line.text = ReadTextAt(bench, index);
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
  if (index < 10) *at++ = '0';
  at = std::to_chars(at, room.data() + room.size(), index).ptr;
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
    bench.run.currentLine = -2;
    return;
  }
  StartProgram(bench);
}

// The "if" at line i: evaluates line i + 1 and jumps to the "then" (i + 2) or the "else"
// (i + 4) line; no move when the next line is no condition or there is none.
void IfStep(Workbench& bench) {
  RunState& run = bench.run;
  const int conditionLine = run.currentLine + 1;
  ConditionOutcome outcome = ConditionOutcome::kNone;
  if (conditionLine < run.lineCount) {
    // Classified once, by the evaluation.
    outcome = EvaluateCondition(bench.variables, ReadTextAt(bench, conditionLine));
  }
  if (outcome == ConditionOutcome::kThen) {
    bench.window.AppendLog("MESSAGE: Jump to THEN will be done");
    Advance(run, 2);
  } else if (outcome == ConditionOutcome::kElse) {
    bench.window.AppendLog("MESSAGE: Jump to ELSE will be done");
    Advance(run, 4);
  }
}

void CarryOut(Workbench& bench, const PressLine& line) {
  if (IsOperatorKind(line.kind)) {
    ExecuteOperatorAssignment(bench, line.kind, line.text);
  } else if (line.kind == StatementKind::MST_VAR) {
    ExecuteDeclaration(bench, line.text);
  } else if (line.kind == StatementKind::APP_CONST) {
    ExecuteConstAssignment(bench, line.text);
  } else if (line.kind == StatementKind::OST_RDLN) {
    ExecuteReadln(bench, line.text);
  } else if (line.kind == StatementKind::OST_IF) {
    IfStep(bench);
  }
  // Frame lines, keywords, conditions on their own and unknown lines do nothing more.
}

// Handles the line at currentLine, which lies inside the text; gives the line it handled, if
// any.
std::optional<int> LinePress(Workbench& bench) {
  RunState& run = bench.run;
  PressLine line;
  ReadLineAt(bench, run.currentLine, line);
  if (line.kind == StatementKind::OST_ELSE) {
    // The ELSE branch is passed over: the line after the if-block is handled now. A skip that
    // leaves the text finds no line to read or announce.
    Advance(run, 2);
    if (!InsideText(run)) return std::nullopt;
    ReadLineAt(bench, run.currentLine, line);
  }
  const int handled = run.currentLine;
  std::array<char, kRecognitionRoom> room;
  bench.window.AppendLog(RecognitionMessage(room, handled, line.kind));
  CarryOut(bench, line);
  return handled;
}

}  // namespace

PressResult Execute(Workbench& bench) {
  RunState& run = bench.run;
  PressResult result;
  Advance(run, 1);
  if (run.currentLine == -1) StartPress(bench);
  if (InsideText(run)) result.handledLine = LinePress(bench);
  if (run.currentLine + 1 == run.lineCount) StopProgram(bench, kReasonEndOfProgram);
  RefreshWatch(bench);
  return result;
}

}  // namespace korvane
