// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "language/quaternary_number.h"
#include "window/run_state.h"

namespace korvane {

// One letter's entry of the variable table as it stood before a press changed it.
struct SavedLetter {
  std::uint8_t index = 0;  // 1 for 'a' .. 26 for 'z'
  std::uint8_t declared = 0;
  QuaternaryNumber value;
};

// What one Execute press needs to undo itself, beside the old entries of the letters it
// changed (PressHistory::letters from firstLetter on): the run state, the length of the log,
// the variable table's record of letters written since the Watch showed it, the sticky error
// flag the run's errors set, and whether the Watch had been written at all. The Watch rows
// need no copy: after every press they show the variable table, so putting the table back
// tells which rows to show again. The held answer of the input dialog lives within one press,
// and the program and the log are not copied: the press keeps the program's revision after
// it instead, and is undone only over that same text. Also what the press left for the
// window: the Watch rows it marked as changed (the line it handled is in the run state).
struct PressUndo {
  RunState run;
  std::int32_t logLines = 0;
  std::uint32_t changedBefore = 0;
  std::uint32_t firstLetter = 0;
  std::uint32_t marks = 0;         // bit k: letter k was new in this press or took another value
  std::uint32_t textRevision = 0;  // WindowOperations::GetProgramRevision after the press
  std::uint8_t errorSeen = 0;
  bool watchWritten = false;
  bool namesFilled = false;  // the press filled the letters' names (a table's first start)
};

}  // namespace korvane
