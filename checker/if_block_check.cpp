// SPDX-License-Identifier: MIT
#include "checker/check_stages.h"

namespace korvane {

// The comparisons use the block fields as they stand, kNoLine included: a "then" with no "if" open
// is measured against line 1 and an "else" with no "then" against line 1, so both are always
// misplaced.
void CheckIfBlocks(CheckContext& context) {
  CheckState& s = context.state;
  for (int i = s.beginLine + 1; i < s.endLine; ++i) {
    const auto line = static_cast<std::int16_t>(i);
    switch (context.Line(i).kind) {
      case StatementKind::OST_IF:
        if (s.blockIfLine == kNoLine) {
          s.blockIfLine = line;
        } else {
          ReportCheckError(context, ErrorCode::DOUBLE_IF, "", i);
        }
        break;
      case StatementKind::OST_THEN:
        if (s.blockThenLine == kNoLine) {
          s.blockThenLine = line;
          if (s.blockThenLine != s.blockIfLine + 2) {
            ReportCheckError(context, ErrorCode::THEN_POSITION, "", i);
          }
        } else {
          ReportCheckError(context, ErrorCode::DOUBLE_THEN, "", i);
        }
        break;
      case StatementKind::OST_ELSE:
        s.blockElseLine = line;
        if (s.blockElseLine != s.blockThenLine + 2) {
          ReportCheckError(context, ErrorCode::ELSE_POSITION, "", i);
        }
        s.blockIfLine = s.blockThenLine = s.blockElseLine = kNoLine;  // the block is closed
        break;
      default:
        break;
    }
  }
  if (s.blockIfLine >= 0) {
    if (s.blockThenLine == kNoLine)
      ReportCheckError(context, ErrorCode::THEN_EXPECTED, "", kNoLine);
    ReportCheckError(context, ErrorCode::ELSE_EXPECTED, "", kNoLine);
  }
}

}  // namespace korvane
