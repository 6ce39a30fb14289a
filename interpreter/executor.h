// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "language/letters.h"
#include "language/quaternary_number.h"
#include "language/statement_kind.h"
#include "window/run_state.h"

namespace korvane {

struct Workbench;

// What one Execute press did, for a front end or a grader that follows a run press by press:
// the line it announced and carried out with its kind (kNoLine when it handled none: the
// start press, a press past the last line), the line the next press will handle (NextLine
// after this press), the letters its line wrote with the values they hold after the press (a
// letter written with the value it had counts too; a letter written twice shows its last
// value), the letters of a "readln(" line whose answer was refused or whose dialog was
// dismissed, how many error lines it wrote, and the log lines it wrote, firstLogLine up to but not
// including logLineEnd.
struct PressRecord {
  std::int16_t handledLine = kNoLine;
  StatementKind kind = StatementKind::UNKNOWN_STRING;
  std::int16_t nextLine = kNoLine;
  std::uint32_t assigned = 0;         // bit k: letter k (1 for 'a') was written
  LetterTable<NumberBytes> values{};  // values[k]: letter k's value, for each bit of assigned
  std::uint32_t refused = 0;          // bit k: an answer for letter k was a WRONG_INPUT
  std::uint32_t dismissed = 0;        // bit k: the dialog asking for letter k was dismissed
  int errorLines = 0;                 // the error lines (run-time errors) the press wrote
  int firstLogLine = 0;
  int logLineEnd = 0;
};

// One press of Execute. An idle run is started (no line handled; a text of more than 32767
// lines is refused with one message and the run stays idle). Otherwise the run moves on one
// line: an "else" skips to the line after the ELSE assignment, the line is announced with
// its kind and carried out, an "if" jumps to its THEN or ELSE branch, and the last line ends
// the run. A press whose line lies past the text handles nothing. The Watch is refreshed on
// every press. What the press did goes into `record` when one is given; never fails.
void Execute(Workbench& bench, PressRecord* record = nullptr);

// The line the next Execute press will handle, by the rules of the press itself: the line
// after the latest one handled, which after an "if" is the first line of the branch it jumped
// to; where that line is an "else", the line after its ELSE assignment. kNoLine when the run is
// idle (the next press only starts it) or that line lies past the text. Reads the line through
// the workbench's line buffers; changes nothing else.
int NextLine(Workbench& bench);

}  // namespace korvane
