// SPDX-License-Identifier: MIT
#include "window/error_report.h"

#include <cstdint>

#include "window/workbench.h"

namespace korvane {

// Passes the fault through `diagnostics` only for formatting; the count goes to the workbench's
// record, even when `diagnostics` is a different one.
void ReportError(Workbench& bench, DiagnosticState& diagnostics, ErrorCode code,
                 std::string_view variable, int line) {
  RaiseError(diagnostics, 1, code, variable, static_cast<std::int16_t>(line));
  bench.window.AppendLog(FormatErrorLine(diagnostics, bench.workText));
  ++bench.diagnostics.errorLinesWritten;
  ClearError(diagnostics);
}

}  // namespace korvane
