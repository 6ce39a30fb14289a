// SPDX-License-Identifier: MIT
#include "checker/check_stages.h"

namespace korvane {
namespace {

// Records the first line of a frame kind, or reports a repetition at line i.
void NoteFrameLine(CheckContext& context, std::int16_t& seenAt, ErrorCode doubled, int i) {
  if (seenAt == kNoLine) {
    seenAt = static_cast<std::int16_t>(i);
  } else {
    ReportCheckError(context, doubled, "", i);
  }
}

}  // namespace

void CheckFrame(CheckContext& context) {
  CheckState& s = context.state;
  for (int i = 0; i < context.LineCount(); ++i) {
    switch (context.Line(i).kind) {
      case StatementKind::MST_VAR:
        NoteFrameLine(context, s.varLine, ErrorCode::DOUBLE_VAR, i);
        break;
      case StatementKind::MST_BEGIN:
        NoteFrameLine(context, s.beginLine, ErrorCode::DOUBLE_BEGIN, i);
        break;
      case StatementKind::MST_END:
        NoteFrameLine(context, s.endLine, ErrorCode::DOUBLE_END, i);
        break;
      default:
        break;
    }
  }
  if (s.varLine == kNoLine) ReportCheckError(context, ErrorCode::VAR_EXPECTED, "", kNoLine);
  if (s.beginLine == kNoLine) ReportCheckError(context, ErrorCode::BEGIN_EXPECTED, "", kNoLine);
  if (s.endLine == kNoLine) ReportCheckError(context, ErrorCode::END_EXPECTED, "", kNoLine);
  if (s.varLine == kNoLine || s.beginLine == kNoLine || s.endLine == kNoLine) return;
  // The position errors name no line although the offending line is known.
  if (s.varLine != 0) ReportCheckError(context, ErrorCode::VAR_POSITION, "", kNoLine);
  if (s.beginLine != 1) ReportCheckError(context, ErrorCode::BEGIN_POSITION, "", kNoLine);
  if (s.endLine != context.LineCount() - 1) {
    ReportCheckError(context, ErrorCode::END_POSITION, "", kNoLine);
  }
}

}  // namespace korvane
