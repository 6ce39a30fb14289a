// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>

#include "interpreter/executor.h"
#include "window/headless_window.h"

namespace korvane::cli {

// The trace of one run of korvane-cli run --trace: one JSON line for each Execute press and
// one for a Stop the command makes, in the order made, each from the press's record and the
// log lines it wrote. A record: "format", "trace" (true), "path", "press" (1 for the start
// press; null for the Stop), "action" ("execute" or "stop"), "line" and "kind" (the line the
// press handled and its kind, null when it handled none), "next" (the line the next press
// will handle, or null), "changed" (every letter the press wrote, also one that kept its
// value, as "name", "base4", "decimal") and "log" (the lines the press wrote). Nothing in it
// depends on the time or the machine, so the same program and answers give the same trace.
// Once the window's log has lost lines (LogError), no more records are written.
class RunTrace {
 public:
  RunTrace(std::ostream& out, std::string path, const HeadlessWindow& window);

  // Writes the record of press `number`.
  void Press(long long number, const PressRecord& record);

  // Writes the record of a Stop that wrote the log lines from `firstLogLine` on.
  void Stop(int firstLogLine);

 private:
  std::ostream& out_;
  std::string path_;
  const HeadlessWindow& window_;
};

}  // namespace korvane::cli
