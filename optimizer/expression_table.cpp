// SPDX-License-Identifier: MIT
#include "optimizer/expression_table.h"

#include <algorithm>

#include "language/line_classifier.h"

namespace korvane {

// Prepares and fills the table in which the optimizer finds repeated expressions. The reset comes
// first, then assignments must arrive in line order, because lastDefinition knows only the latest
// definition so far. Equal expressions with equal stamps read the same operand values, which is
// what lets MergePass group them.
void ResetExpressionTable(ExpressionTable& table, int lineCount) {
  table.lines.assign(static_cast<std::size_t>(std::max(lineCount, 0)), ExpressionSlot{});
  // Not 0, which is a real line index.
  table.lastDefinition.fill(-1);
  table.letterFree.fill(1);
}

void RecordAssignment(ExpressionTable& table, std::string_view left, std::string_view right,
                      char target, std::string_view operatorText, std::int16_t line) {
  if (line < 0 || !IsLetter(target)) return;
  const auto index = static_cast<std::size_t>(line);
  // Grown before the reference is taken, since a resize may move the slots.
  if (index >= table.lines.size()) table.lines.resize(index + 1);
  ExpressionSlot& slot = table.lines[index];
  slot.leftOperand.assign(left);
  slot.rightOperand.assign(right);
  slot.target = target;
  slot.operatorText.assign(operatorText);
  slot.stamp = -1;
  slot.recorded = 1;

  const bool leftLetter = !left.empty() && IsLetter(left.front());
  const bool rightLetter = !right.empty() && IsLetter(right.front());
  if (leftLetter && rightLetter) {
    slot.stamp = std::max(table.lastDefinition[LetterIndex(left.front())],
                          table.lastDefinition[LetterIndex(right.front())]);
  } else if (leftLetter) {
    slot.stamp = table.lastDefinition[LetterIndex(left.front())];
  } else if (rightLetter) {
    slot.stamp = table.lastDefinition[LetterIndex(right.front())];
  }
  // Only after the stamp: a:=a+b; sees the earlier definitions of a and b.
  table.lastDefinition[LetterIndex(target)] = line;
}

}  // namespace korvane
