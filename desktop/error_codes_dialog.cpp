// SPDX-License-Identifier: MIT
#include "desktop/error_codes_dialog.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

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

// The error-line form of a code: "ERROR#06" below 10, "ERROR#16" from 10 on.
QString CodeLabel(int code) {
  return QStringLiteral("ERROR#%1").arg(code, 2, 10, QLatin1Char('0'));
}

// A program excerpt as a block of program lines, shown as they would stand in InMemo.
QString ExcerptBlock(std::string_view lines) {
  return QStringLiteral("<pre>%1</pre>").arg(FromBytes(lines).toHtmlEscaped());
}

}  // namespace

QString CErrorCodesDlg::CodesPage() {
  QString page;
  for (const ErrorExplanation& entry : ErrorExplanations()) {
    const int code = static_cast<int>(entry.code);
    page.append(QStringLiteral("<h3>%1 %2</h3><p>%3</p>")
                    .arg(CodeLabel(code), FromBytes(ErrorName(code)).toHtmlEscaped(),
                         CoreWords::Explanation(code).toHtmlEscaped()));
    page.append(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"8\"><tr>"
                               "<td valign=\"top\"><b>%1</b>%2</td>"
                               "<td valign=\"top\"><b>%3</b>%4</td></tr></table>")
                    .arg(tr("Wrong").toHtmlEscaped(), ExcerptBlock(entry.wrongLines),
                         tr("Corrected").toHtmlEscaped(), ExcerptBlock(entry.correctedLines)));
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
  codes_->setHtml(CodesPage());
  // A text cursor the keyboard moves, so that a screen reader reads the page line by line.
  codes_->setTextInteractionFlags(codes_->textInteractionFlags() | Qt::TextSelectableByKeyboard);
  codes_->setFocus(Qt::OtherFocusReason);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(codes_);
  layout->addWidget(buttons);
  resize(kStartWidth, kStartHeight);
}

}  // namespace korvane::desktop
