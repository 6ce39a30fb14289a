// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "language/letters.h"
#include "language/quaternary_number.h"
#include "language/statement_kind.h"

namespace korvane {

// What a learner expected a press to leave in one letter: the text typed, and whether the
// letter held that value after the press.
struct Prediction {
  char letter = 0;
  std::string text;
  bool right = false;
};

// One row of the trace table: what one Execute press did, as a learner writes it on paper.
// `line` is the line it handled (-1 for none: the start press, a press past the text) with its
// normalised text and kind, and for an "if" the text of the line after it, its condition; `written`
// the letters its line wrote (bit k for letter k, also one that kept its value); `declared` and
// `values` every letter as the press left it; `next` the line the next press will handle (-1
// for none); the log lines it wrote are firstLogLine up to logLineEnd. What the narration of
// the press needs beside the row before it: the refused answers and dismissed dialogs of a
// "readln(" line, its error lines, whether it found the run idle (`start`), passed over an
// ELSE branch, and left the run active.
struct TraceRow {
  long long press = 0;  // 1 for the start press of its run
  int line = -1;
  std::string text;
  std::string condition;
  StatementKind kind = StatementKind::UNKNOWN_STRING;
  int next = -1;
  std::uint32_t written = 0;
  std::uint32_t declared = 0;
  LetterTable<NumberBytes> values{};
  std::uint32_t refused = 0;
  std::uint32_t dismissed = 0;
  int errorLines = 0;
  int firstLogLine = 0;
  int logLineEnd = 0;
  bool start = false;
  bool skipped = false;
  bool running = false;
  bool hasCondition = false;            // an "if" with a line after it, its condition
  std::vector<Prediction> predictions;  // made before the press, judged by it
};

// The rows of the remembered Execute presses, oldest first: those of the latest run start at
// `runStart` (the row of its start press), the rows before it belong to earlier runs that Step
// Back can still reach. Another command that forgets the presses drops the earlier runs' rows.
// `pending` holds the predictions made for the next press.
struct TraceTable {
  std::vector<TraceRow> rows;
  std::size_t runStart = 0;
  // The predictions typed for the next press, which it takes into its row.
  std::vector<Prediction> pending;
};

}  // namespace korvane
