// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "language/diagnostics.h"

namespace korvane {

struct Workbench;

// Writes one error line of a fault in the user's program: raises it in `diagnostics` (the
// workbench's own record, or a command's own with its names loaded; errorSeen set), logs its
// line as FormatErrorLine gives it, counts it in the workbench's record and forgets it again.
// `line` -1 is written "LINE#__". Never fails; a fault is a log line, not an exception.
void ReportError(Workbench& bench, DiagnosticState& diagnostics, ErrorCode code,
                 std::string_view variable, int line);

}  // namespace korvane
