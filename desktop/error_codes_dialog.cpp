// SPDX-License-Identifier: MIT
#include "desktop/error_codes_dialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/core_words.h"
#include "desktop/fonts.h"
#include "desktop/latin1.h"
#include "language/diagnostics.h"
#include "language/error_explanations.h"

namespace korvane::desktop {
namespace {

// The dialog's first size in pixels; it may be resized.
constexpr int kStartWidth = 640;
constexpr int kStartHeight = 480;
// The padding of an excerpt's cell, on each of its sides, in pixels.
constexpr int kCellPadding = 8;

// The error-line form of a code: "ERROR#06" below 10, "ERROR#16" from 10 on.
QString CodeLabel(int code) {
  return QStringLiteral("ERROR#%1").arg(code, 2, 10, QLatin1Char('0'));
}

// A program excerpt as a block of program lines, shown as they would stand in InMemo.
QString ExcerptBlock(std::string_view lines) {
  return QStringLiteral("<pre>%1</pre>").arg(FromBytes(lines).toHtmlEscaped());
}

// The width in pixels of the widest line of `lines` in `metrics`.
int WidestLine(const QFontMetrics& metrics, const QString& lines) {
  int widest = 0;
  for (const QString& line : lines.split(QLatin1Char('\n'))) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}

}  // namespace

QString CErrorCodesDlg::CodesPage(int pageWidth, const QFont& excerptFont) const {
  QFont labelFont = codes_->font();
  labelFont.setBold(true);
  const QFontMetrics labels(labelFont);
  const QFontMetrics excerpts(excerptFont);
  const QString wrong = tr("Wrong");
  const QString corrected = tr("Corrected");
  // A cell is as wide as its label or its widest line, with its padding.
  const auto cellWidth = [&](const QString& label, std::string_view lines) {
    return std::max(labels.horizontalAdvance(label), WidestLine(excerpts, FromBytes(lines))) +
           2 * kCellPadding;
  };
  QString page;
  for (const ErrorExplanation& entry : ErrorExplanations()) {
    const int code = static_cast<int>(entry.code);
    page.append(QStringLiteral("<h3>%1 %2</h3><p>%3</p>")
                    .arg(CodeLabel(code), FromBytes(ErrorName(code)).toHtmlEscaped(),
                         CoreWords::Explanation(code).toHtmlEscaped()));
    const QString wrongCell = QStringLiteral("<td valign=\"top\"><b>%1</b>%2</td>")
                                  .arg(wrong.toHtmlEscaped(), ExcerptBlock(entry.wrongLines));
    const QString correctedCell =
        QStringLiteral("<td valign=\"top\"><b>%1</b>%2</td>")
            .arg(corrected.toHtmlEscaped(), ExcerptBlock(entry.correctedLines));
    const bool besideIt =
        cellWidth(wrong, entry.wrongLines) + cellWidth(corrected, entry.correctedLines) <=
        pageWidth;
    page.append(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"%1\"><tr>%2%3%4</tr>"
                               "</table>")
                    .arg(QString::number(kCellPadding), wrongCell,
                         besideIt ? QString() : QStringLiteral("</tr><tr>"), correctedCell));
  }
  return page;
}

CErrorCodesDlg::CErrorCodesDlg(QWidget* parent) : QDialog(parent), codes_(new QTextBrowser) {
  setWindowTitle(tr("Error Codes"));
  codes_->setObjectName(QStringLiteral("ErrorCodes"));
  codes_->setAccessibleName(tr("Error codes and what they mean"));
  // The excerpts in the editor's own font.
  const QFont editorFont =
      FixedPitchFont(QString::fromLatin1(kWindowFontFamily), kWindowFontPoints);
  codes_->document()->setDefaultStyleSheet(
      QStringLiteral("pre { font-family: \"%1\"; }").arg(editorFont.family()));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(codes_);
  layout->addWidget(buttons);
  resize(kStartWidth, kStartHeight);
  // The page's width at the first size: the view's inside its frame (its viewport takes its
  // size only once shown), less the vertical scroll bar that a page of every code needs and
  // the document's margins.
  layout->activate();
  const int scrollBar = codes_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                     codes_->verticalScrollBar());
  const auto margins = static_cast<int>(2 * codes_->document()->documentMargin());
  // The excerpts as the style sheet shows them: the page's size in the editor's family.
  QFont excerptFont = codes_->document()->defaultFont();
  excerptFont.setFamily(editorFont.family());
  codes_->setHtml(CodesPage(codes_->contentsRect().width() - scrollBar - margins, excerptFont));
  // A text cursor the keyboard moves, so that a screen reader reads the page line by line.
  codes_->setTextInteractionFlags(codes_->textInteractionFlags() | Qt::TextSelectableByKeyboard);
  codes_->setFocus(Qt::OtherFocusReason);
}

}  // namespace korvane::desktop
