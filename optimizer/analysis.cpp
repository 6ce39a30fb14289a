// SPDX-License-Identifier: MIT
#include "optimizer/analysis.h"

#include <algorithm>
#include <string>

#include "language/limits.h"
#include "language/line_classifier.h"
#include "language/line_fast.h"

namespace korvane {
namespace {

// Strips the leading zeros of a base-4 constant, keeping at least one digit ("000" gives
// "0"); a letter operand stays as it is.
void StripLeadingZeros(std::string_view& operand) {
  if (operand.empty() || !IsQuaternaryDigit(operand.front())) return;
  const std::size_t firstNonZero = operand.find_first_not_of('0');
  const std::size_t keep =
      firstNonZero == std::string_view::npos ? operand.size() - 1 : firstNonZero;
  operand.remove_prefix(keep);
}

// The operators whose operands may be exchanged without changing the value.
bool IsCommutative(std::string_view operatorText) {
  return operatorText == "+" || operatorText == " and " || operatorText == " or ";
}

// Sets lastDefinition of `c` to `line` when `c` is a letter a..z.
void Define(ExpressionTable& table, char c, std::int16_t line) {
  if (IsLetter(c)) table.lastDefinition[LetterIndex(c)] = line;
}

}  // namespace

void AnalysisPass(const std::vector<LineView>& lines, ExpressionTable& table) {
  const int count = std::min(static_cast<int>(lines.size()), kMaxProgramLines);
  int ifLine = -1;
  std::string storage;  // a line's text without its semicolons, where it needs a copy
  for (int i = 0; i < count; ++i) {
    const std::string_view text = lines[static_cast<std::size_t>(i)].text;
    const StatementKind kind = lines[static_cast<std::size_t>(i)].kind;
    const auto line = static_cast<std::int16_t>(i);
    if (kind == StatementKind::OST_IF) ifLine = i;

    // The declaration: every letter after "var " is taken.
    if (i == 0) {
      for (std::size_t at = 4; at < text.size(); ++at) {
        if (IsLetter(text[at])) table.letterFree[LetterIndex(text[at])] = 0;
      }
    }

    // Definitions that are not recorded. A branch statement counts whatever its kind: its
    // first character is taken as the letter it assigns.
    const bool branch = ifLine != -1 && (i == ifLine + 3 || i == ifLine + 5);
    if ((kind == StatementKind::APP_CONST || branch) && !text.empty()) {
      Define(table, text.front(), line);
    }
    if (kind == StatementKind::OST_RDLN) {
      for (std::size_t at = 7; at < text.size(); ++at) Define(table, text[at], line);
    }

    // A recorded two-operand assignment, operands in canonical form.
    if (IsOperatorKind(kind) && !branch) {
      const std::string_view operatorText = OperatorText(kind);
      std::string_view left;
      std::string_view right;
      SplitOperandsFast(text, operatorText, storage, left, right);
      StripLeadingZeros(left);
      StripLeadingZeros(right);
      if (IsCommutative(operatorText) && right < left) std::swap(left, right);
      RecordAssignment(table, left, right, text.front(), operatorText, line);
    }
  }
}

}  // namespace korvane
