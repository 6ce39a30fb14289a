// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "optimizer/expression_table.h"
#include "window/program_reader.h"

namespace korvane {

// The analysis pass over the lines of a program (normalised and classified, line 0 first):
// marks the letters declared on line 0 as not free, records every two-operand assignment
// that is not the then- or else-statement of an if-block with canonical operands and its
// stamp, and moves lastDefinition for constant assignments, branch statements and readln
// lines. `table` must have been reset; lines beyond 32767 are not looked at. Reports nothing.
void AnalysisPass(const std::vector<LineView>& lines, ExpressionTable& table);

}  // namespace korvane
