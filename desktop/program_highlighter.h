// SPDX-License-Identifier: MIT
#pragma once

#include <QSyntaxHighlighter>
#include <array>
#include <vector>

#include "language/line_colours.h"

namespace korvane::desktop {

class LineMarks;

// Shows each line of InMemo in the colours of the core's rule set (keywords, variable letters,
// operators, base-4 constants, characters no line may hold), and underlines the lines that
// carry error lines in `marks`.
class ProgramHighlighter final : public QSyntaxHighlighter {
 public:
  ProgramHighlighter(QTextDocument* document, const LineMarks& marks);

  // The format a stretch of `role` is shown in, in the active theme.
  static QTextCharFormat FormatOf(TextRole role);

  // Takes the active theme's colours and formats the whole text again.
  void Recolour();

 protected:
  void highlightBlock(const QString& text) override;

 private:
  const LineMarks& marks_;
  std::vector<RoleSpan> spans_;
  // FormatOf of each role, made once per theme.
  std::array<QTextCharFormat, static_cast<std::size_t>(TextRole::kInvalid) + 1> formats_;
};

}  // namespace korvane::desktop
