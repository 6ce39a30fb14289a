// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "language/diagnostics.h"
#include "language/limits.h"

namespace korvane {

struct Workbench;

// One error line as it was written: its index in the log, its code, the program line it
// names (kNoLine for none) and its text.
struct ErrorLineNote {
  int logLine = 0;
  int code = 0;
  int line = kNoLine;
  std::string text;
};

// Writes one error line of a fault in the user's program: raises it in `diagnostics` (the
// workbench's own record, or a command's own with its names loaded; errorSeen set), logs its
// line as FormatErrorLine gives it, counts it in the workbench's record and forgets it again.
// `line` kNoLine is written "LINE#__". Notes the line in the workbench's errorNotes when a command
// asks for them. Never fails; a fault is a log line, not an exception.
void ReportError(Workbench& bench, DiagnosticState& diagnostics, ErrorCode code,
                 std::string_view variable, int line);

}  // namespace korvane
