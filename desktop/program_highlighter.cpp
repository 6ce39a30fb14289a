// SPDX-License-Identifier: MIT
#include "desktop/program_highlighter.h"

#include "desktop/latin1.h"
#include "desktop/line_marks.h"

namespace korvane::desktop {
namespace {

const QColor kKeywordColour(0x00, 0x00, 0xa0);
const QColor kVariableColour(0x80, 0x00, 0x80);
const QColor kOperatorColour(0xa0, 0x50, 0x00);
const QColor kConstantColour(0x00, 0x70, 0x00);
const QColor kInvalidColour(0xc0, 0x00, 0x00);
const QColor kInvalidBackground(0xff, 0xd8, 0xd8);
const QColor kErrorUnderline(0xe0, 0x00, 0x00);

}  // namespace

ProgramHighlighter::ProgramHighlighter(QTextDocument* document, const LineMarks& marks)
    : QSyntaxHighlighter(document), marks_(marks) {
  for (const TextRole role : {TextRole::kKeyword, TextRole::kVariable, TextRole::kOperator,
                              TextRole::kConstant, TextRole::kInvalid}) {
    formats_[static_cast<std::size_t>(role)] = FormatOf(role);
  }
}

QTextCharFormat ProgramHighlighter::FormatOf(TextRole role) {
  QTextCharFormat format;
  switch (role) {
    case TextRole::kKeyword:
      format.setForeground(kKeywordColour);
      break;
    case TextRole::kVariable:
      format.setForeground(kVariableColour);
      break;
    case TextRole::kOperator:
      format.setForeground(kOperatorColour);
      break;
    case TextRole::kConstant:
      format.setForeground(kConstantColour);
      break;
    case TextRole::kInvalid:
      format.setForeground(kInvalidColour);
      format.setBackground(kInvalidBackground);
      break;
  }
  return format;
}

void ProgramHighlighter::highlightBlock(const QString& text) {
  // Each character of an editor line is one byte of the program line.
  ColourLine(BytesFromEditorLine(text), spans_);
  for (const RoleSpan& span : spans_) {
    setFormat(static_cast<int>(span.start), static_cast<int>(span.length),
              formats_[static_cast<std::size_t>(span.role)]);
  }
  if (marks_.Empty() || !marks_.HasErrorAtPosition(currentBlock().position())) {
    return;
  }
  for (int i = 0; i < text.size(); ++i) {
    QTextCharFormat underlined = format(i);
    underlined.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    underlined.setUnderlineColor(kErrorUnderline);
    setFormat(i, 1, underlined);
  }
}

}  // namespace korvane::desktop
