// SPDX-License-Identifier: MIT
#include "desktop/program_highlighter.h"

#include "desktop/latin1.h"
#include "desktop/line_marks.h"
#include "desktop/themes.h"

namespace korvane::desktop {
// Colours the program's text block by block: Recolour fills a table with one format per role from
// the active theme, and highlightBlock, which Qt calls for a block to be formatted, looks up there
// the role of each coloured stretch. The marks are held by reference, so they must outlive the
// highlighter.
ProgramHighlighter::ProgramHighlighter(QTextDocument* document, const LineMarks& marks)
    : QSyntaxHighlighter(document), marks_(marks) {
  Recolour();
}

void ProgramHighlighter::Recolour() {
  // The table is indexed by role, so a role left out of this list would keep an empty format.
  for (const TextRole role : {TextRole::kKeyword, TextRole::kVariable, TextRole::kOperator,
                              TextRole::kConstant, TextRole::kInvalid}) {
    formats_[static_cast<std::size_t>(role)] = FormatOf(role);
  }
  // Has to follow the loop, since it runs highlightBlock, which reads the formats.
  rehighlight();
}

QTextCharFormat ProgramHighlighter::FormatOf(TextRole role) {
  const Theme& theme = ActiveTheme();
  QTextCharFormat format;
  switch (role) {
    case TextRole::kKeyword:
      format.setForeground(theme.keyword);
      break;
    case TextRole::kVariable:
      format.setForeground(theme.variable);
      break;
    case TextRole::kOperator:
      format.setForeground(theme.operatorSign);
      break;
    case TextRole::kConstant:
      format.setForeground(theme.constant);
      break;
    case TextRole::kInvalid:
      format.setForeground(theme.invalid);
      format.setBackground(theme.invalidBackground);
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
  // format(i) reads back what the loop above has set, so the wave joins the role's colours instead
  // of replacing them. It goes character by character because neighbours may differ.
  for (int i = 0; i < text.size(); ++i) {
    QTextCharFormat underlined = format(i);
    underlined.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    underlined.setUnderlineColor(ActiveTheme().errorUnderline);
    setFormat(i, 1, underlined);
  }
}

}  // namespace korvane::desktop
