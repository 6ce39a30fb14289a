// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "checker/syntax_check.h"
#include "language/diagnostics.h"
#include "window/program_reader.h"
#include "window/workbench.h"

namespace korvane {

// What the four stages share within one Syntax Check: the workbench they report to, the
// program lines read once at the start, and the check record.
struct CheckContext {
  Workbench& bench;
  const std::vector<LineView>& lines;
  CheckState state;

  int LineCount() const { return static_cast<int>(lines.size()); }
  const LineView& Line(int index) const { return lines[static_cast<std::size_t>(index)]; }
};

// Raises the fault, writes its error line to the log at once and clears it; `variable` is
// empty and `line` kNoLine where the fault names none.
void ReportCheckError(CheckContext& context, ErrorCode code, std::string_view variable, int line);

// First stage: exactly one declaration, "begin" and "end." line, at line 0, 1 and the last.
void CheckFrame(CheckContext& context);

// Second stage: "then" two lines after its "if", "else" two after its "then", no nesting, no
// block left open.
void CheckIfBlocks(CheckContext& context);

// Third stage: every body line recognised, the right kind of line in each if-block slot, and
// no "else" straight before "end.".
void CheckLineForms(CheckContext& context);

// Fourth stage: semicolons, and every variable used declared once and every declared one used.
void CheckSemicolonsAndVariables(CheckContext& context);

}  // namespace korvane
