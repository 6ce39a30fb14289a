// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "optimizer/expression_table.h"
#include "window/program_reader.h"

namespace korvane {

struct Workbench;

// The most OPTIMIZATION_ERROR lines one Optimize command writes; the rest are counted in one
// message line after them.
inline constexpr std::int64_t kMaxShownOptimizationErrors = 1000;

// The merge pass over the first `lineCount` line slots: every group of two or more recorded
// lines from line 1 on with equal operands, operator and stamp gets one spare letter as its
// tempLetter, handed out from 'z' downward among the free letters (each taken letter stops
// being free), in the order of the groups' first lines. Returns the number of matching pairs
// of lines that found no free letter (a group of m such lines counts m(m-1)/2); those lines
// keep tempLetter 0. Runs in time linear in the number of lines.
std::int64_t MergePass(ExpressionTable& table, int lineCount);

// The declaration line of the optimized program: "var " and every letter that is not free
// (declared or taken as a spare), in alphabetical order, joined by ",", then ";". With no
// such letter, "var ;".
std::string RebuiltDeclaration(const ExpressionTable& table);

// The rewrite pass: the optimized text, each line followed by LF. Line 0 becomes the rebuilt
// declaration; a line of a merged group becomes "target:=spare;", the first of its group
// preceded by the spare letter's computing line; every other line is kept in its normalised
// form.
std::string RewritePass(const std::vector<LineView>& lines, const ExpressionTable& table);

// The Optimize command: ends an active run, merges equal two-operand expressions into spare
// letters, rewrites InMemo and logs "MESSAGE: Program has been optimized" (after one
// OPTIMIZATION_ERROR line per pair of equal expressions left without a spare letter, at most
// 1000 of them). A text of more than 32767 lines is refused with one message line and
// nothing else changes. An optimized text that would have more than 32767 lines (a spare
// letter's line added to a text near the limit) is not put in the editor: after the stop and
// error lines, "MESSAGE: The optimized text would have N lines, more than the 32767 a program
// may have; it has not been optimized" is logged instead. False in both cases, true when the
// text was optimized.
bool Optimize(Workbench& bench);

}  // namespace korvane
