// SPDX-License-Identifier: MIT
#include "window/error_report.h"

#include <cstdint>

#include "window/workbench.h"

namespace korvane {

// Carries a fault through `diagnostics` into one log line: the record must be filled before
// formatting and is cleared once the text exists.
void ReportError(Workbench& bench, DiagnosticState& diagnostics, ErrorCode code,
                 std::string_view variable, int line) {
  RaiseError(diagnostics, 1, code, variable, static_cast<std::int16_t>(line));
  std::string text = FormatErrorLine(diagnostics, bench.workText);
  bench.window.AppendLog(text);
  ++bench.diagnostics.errorLinesWritten;
  if (bench.errorNotes != nullptr) {
    // The line was just appended, so its index is the count less one.
    bench.errorNotes->push_back(
        {bench.window.GetLogLineCount() - 1, static_cast<int>(code), line, std::move(text)});
  }
  ClearError(diagnostics);
}

}  // namespace korvane
