// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "language/diagnostics.h"
#include "language/letters.h"
#include "window/error_report.h"
#include "window/file_operations.h"
#include "window/press_history.h"
#include "window/run_state.h"
#include "window/trace_table.h"
#include "window/variable_table.h"
#include "window/window_operations.h"

namespace korvane {

// What Watch rows 1 to 26 show, as the refreshes wrote them: the letter of each row (0 for
// an empty row) and the value bytes its value cell shows. It lets a refresh write only the
// cells whose text changes, so that a press costs the same however long the program is; the
// grid ends each refresh exactly as writing every row in full leaves it. Only the refresh
// writes those rows, so this stays true.
struct WatchShown {
  bool written = false;  // false until the first refresh has written every row
  LetterTable<char> rowLetter{};
  LetterTable<NumberBytes> rowBytes{};
  std::uint32_t rowsWritten = 0;  // bit r: a cell of row r was written since it was cleared
};

// The whole state of one workbench window: the window it reports to, the files it reads and
// writes, the diagnostics record shared by the checker and the executor, the scratch text,
// the variables, the run, what the Watch shows, the presses Step Back can undo and their trace
// rows. One per window, passed explicitly to every command; nothing of it lives in a process
// global. While a command notes its error lines (errorNotes set), ReportError adds each one
// there.
struct Workbench {
  Workbench(WindowOperations& w, FileOperations& f) : window(w), files(f) {}

  WindowOperations& window;
  FileOperations& files;
  DiagnosticState diagnostics;
  std::string workText;
  VariableTable variables;
  RunState run;
  WatchShown watchShown;
  PressHistory history;
  TraceTable trace;
  std::vector<ErrorLineNote>* errorNotes = nullptr;
  // The answers an Execute press was given, each ended by LF, taken one by one by its
  // questions before any opens the input dialog; empty outside such a press.
  std::string_view givenAnswers;
};

}  // namespace korvane
