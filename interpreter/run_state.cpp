// SPDX-License-Identifier: MIT
#include "interpreter/run_state.h"

#include <string>

#include "language/text_helpers.h"
#include "window/workbench.h"

namespace korvane {

// Blocking InMemo first keeps the user from changing the text after its lines are counted. The
// count is narrowed to 16 bits, so a text of more than 32767 lines must be refused before this
// call. currentLine is not set here.
void StartProgram(Workbench& bench) {
  bench.window.SetInMemoBlocked(true);
  ResetVariables(bench.variables);
  LoadErrorNames(bench.diagnostics);
  bench.run.lineCount = static_cast<std::int16_t>(bench.window.GetProgramLineCount());
  bench.window.AppendLog("MESSAGE: The program will be started on the line #00");
  bench.window.AppendLog("MESSAGE: InMemo has been blocked");
}

void StopProgram(Workbench& bench, std::string_view reason) {
  if (!IsRunning(bench.run)) return;
  std::string line;
  if (bench.run.currentLine == kRunStarted) {
    // Stopped after the start press, before line 0 was handled: the run stood before line 0.
    line = "MESSAGE: The program has been stopped before the line #00";
  } else {
    line = WithLineNumber("MESSAGE: The program has been stopped on the line #",
                          bench.run.currentLine);
  }
  line += reason;
  bench.window.AppendLog(line);
  bench.window.AppendLog("MESSAGE: InMemo has been unblocked");
  // Goes idle only after the stop line has used currentLine; from here on a second stop returns at
  // once.
  bench.run.currentLine = kRunIdle;
  bench.window.SetInMemoBlocked(false);
}

void Stop(Workbench& bench) {
  StopProgram(bench, kReasonUserInterruption);
}

}  // namespace korvane
