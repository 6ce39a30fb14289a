// SPDX-License-Identifier: MIT
#include "checker/check_stages.h"

namespace korvane {

// The block fields start as the second stage left them (all kNoLine when it passed) and hold the
// most recent "if", "then" and "else" line met; they are never set back.
void CheckLineForms(CheckContext& context) {
  CheckState& s = context.state;
  for (int i = s.beginLine + 1; i < s.endLine; ++i) {
    const StatementKind kind = context.Line(i).kind;
    const auto line = static_cast<std::int16_t>(i);
    if (kind == StatementKind::UNKNOWN_STRING) {
      ReportCheckError(context, ErrorCode::UNKNOWN_STRING, "", i);
    }
    if (kind == StatementKind::OST_IF) s.blockIfLine = line;
    if (kind == StatementKind::OST_THEN) s.blockThenLine = line;
    if (kind == StatementKind::OST_ELSE) s.blockElseLine = line;
    if (i == s.blockThenLine + 1 && !IsAssignmentKind(kind)) {
      ReportCheckError(context, ErrorCode::APPROPRIATION_EXPECTED_AFTER_THEN, "", i);
    }
    if (i == s.blockElseLine + 1 && !IsAssignmentKind(kind)) {
      ReportCheckError(context, ErrorCode::APPROPRIATION_EXPECTED_AFTER_ELSE, "", i);
    }
    if (i == s.blockIfLine + 1 && !IsConditionKind(kind)) {
      ReportCheckError(context, ErrorCode::CONDITION_EXPECTED_AFTER_IF, "", i);
    }
  }
  if (s.endLine == s.blockElseLine + 1) {
    ReportCheckError(context, ErrorCode::END_STRAIGHT_AFTER_ELSE, "", kNoLine);
  }
}

}  // namespace korvane
