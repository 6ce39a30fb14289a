// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>

#include "interpreter/executor.h"
#include "window/headless_window.h"
#include "window/run_state.h"
#include "window/trace_table.h"
#include "window/workbench.h"

namespace korvane::cli {

// The trace of one run of korvane-cli run --trace: one JSON line for each Execute press and
// one for a Stop the command makes, in the order made, each from the press's record and the
// log lines it wrote. A record: "format", "trace" (true), "path", "press" (1 for the start
// press; null for the Stop), "action" ("execute" or "stop"), "line" and "kind" (the line the
// press handled and its kind, null when it handled none), "next" (the line the next press
// will handle, or null), "changed" (every letter the press wrote, also one that kept its
// value, as "name", "base4", "decimal"), "log" (the lines the press wrote) and "narration"
// (the press in one sentence; null for the Stop). A press's fields are those of its trace row,
// the row the workbench's trace table shows. Nothing in it depends on the time or the machine,
// so the same program and answers give the same trace. Once the window's log has lost lines
// (LogError), no more records are written.
class RunTrace {
 public:
  // Follows the presses made on `bench`, whose window is `window`, from its state now on.
  RunTrace(std::ostream& out, std::string path, const HeadlessWindow& window,
           const Workbench& bench);

  // Writes the record of press `number`, made since the previous record.
  void Press(long long number, const PressRecord& record);

  // Writes the record of a Stop that wrote the log lines from `firstLogLine` on.
  void Stop(int firstLogLine);

 private:
  std::ostream& out_;
  std::string path_;
  const HeadlessWindow& window_;
  const Workbench& bench_;
  // The run as the previous press left it, and that press's row: as the next press finds them.
  RunState runBefore_;
  TraceRow previous_;
};

}  // namespace korvane::cli
