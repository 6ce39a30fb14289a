// SPDX-License-Identifier: MIT
#include "desktop/about_dialog.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "desktop/icon_painter.h"
#include "desktop/layout.h"
#include "korvane_version.h"

namespace korvane::desktop {

// Builds the About dialog: a logo and the OK button on the left, lines of text on the right. The
// constructor lays everything out in dialog units and takes its texts from the static functions
// here. A label has to be placed before its text is fitted or its logo painted, because both steps
// work from the label's size in pixels.
QStringList CAboutDlg::InformationLines() {
  return {tr("Korvane %1, Learner's Edition").arg(QStringLiteral(KORVANE_VERSION)),
          tr("Written by the Korvane team"), QStringLiteral("(c) 2025 The Korvane Project"),
          QStringLiteral("team@korvane.example.org"),
          QStringLiteral("https://korvane.example.org")};
}

QString CAboutDlg::NoticeHeading() {
  return tr("NOTICE");
}

QStringList CAboutDlg::NoticeLines() {
  return {tr("This is a reduced edition."), tr("A fuller version is"),
          tr("available from its makers.")};
}

// Shrinks the label's font in proportion to the excess: 9 points needing 180 pixels in a width of
// 150 become 9 * 150 / 180 = 7.5 points. Text that fits is left alone, and so is a font sized in
// pixels, whose point size Qt gives as -1.
void FitTextToWidth(QLabel& line) {
  // The smallest size still read; a line that does not fit even then is cut.
  constexpr double kSmallestPoints = 6.0;
  QFont font = line.font();
  const double width = line.contentsRect().width();
  const double needs = QFontMetricsF(font).horizontalAdvance(line.text());
  if (needs <= width || font.pointSizeF() <= kSmallestPoints) return;
  font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() * width / needs));
  // Hinting can round a size up: a step smaller until the text fits.
  while (QFontMetricsF(font).horizontalAdvance(line.text()) > width &&
         font.pointSizeF() > kSmallestPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  line.setFont(font);
}

QPixmap AboutLogo(int width, int height, const QFont& font) {
  QPixmap logo(width, height);
  // A new QPixmap holds undefined pixels until it is filled; transparent lets the dialog's
  // background show around the icon.
  logo.fill(Qt::transparent);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont nameFont = font;
  nameFont.setBold(true);
  nameFont.setPointSizeF(font.pointSizeF() * 1.4);
  const int nameHeight = QFontMetrics(nameFont).height();
  // The icon is the largest square that leaves room for the name and a gap of 4 pixels. At 100 by
  // 120 with a name 20 high, the side is min(100, 96) = 96: the icon moves 2 pixels right and the
  // name fills rows 100 to 119.
  const int side = std::min(width, height - nameHeight - 4);
  painter.translate((width - side) / 2.0, 0);
  PaintApplicationIcon(painter, side);
  // Without the reset the name's rectangle, given in pixmap coordinates, would be shifted along
  // with the icon.
  painter.resetTransform();
  painter.setFont(nameFont);
  painter.setPen(QColor(0x1d, 0x4f, 0x7c));
  painter.drawText(QRect(0, side + 4, width, nameHeight), Qt::AlignCenter,
                   QStringLiteral("Korvane"));
  // The painter would otherwise still be active on the pixmap when it is returned.
  painter.end();
  return logo;
}

CAboutDlg::CAboutDlg(QWidget* parent, int zoomPercent) : QDialog(parent) {
  const DialogBaseUnits base = SetUpFixedDialog(*this, tr("About"), 249, 127, zoomPercent);

  QGroupBox* logoFrame = AddFrame(this, base, tr("Logo"), {5, 0, 75, 95});
  auto* picture = new QLabel();
  PlaceInFrame(picture, logoFrame, base, {10, 10, 65, 79});
  picture->setPixmap(AboutLogo(picture->width(), picture->height(), font()));
  picture->setAlignment(Qt::AlignCenter);
  picture->setAccessibleName(tr("Korvane logo"));

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setGeometry(DialogRect(base, 5, 100, 75, 19));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  QGroupBox* information = AddFrame(this, base, tr("Information"), {90, 0, 155, 120});
  // Lines of text, 8 units high, every 10 units from `top` on.
  const auto addLines = [&](const QStringList& lines, int top) {
    // The five information lines start at 15, 25, 35, 45 and 55 and end at 63, above the heading
    // at 70; the three notice lines from 85 on end at 113, inside the frame's 120. A further line
    // has to keep within these gaps.
    for (int i = 0; i < lines.size(); ++i) {
      auto* line = new QLabel(lines[i]);
      // Plain text keeps QLabel from guessing the format and reading a line as markup.
      line->setTextFormat(Qt::PlainText);
      line->setTextInteractionFlags(Qt::TextSelectableByMouse);
      PlaceInFrame(line, information, base, {95, top + 10 * i, 145, 8});
      FitTextToWidth(*line);
    }
  };
  addLines(InformationLines(), 15);
  auto* heading = new QLabel(NoticeHeading());
  PlaceInFrame(heading, information, base, {95, 70, 145, 8});
  heading->setAlignment(Qt::AlignCenter);
  QFont headingFont = font();
  headingFont.setBold(true);
  heading->setFont(headingFont);
  addLines(NoticeLines(), 85);
  // With the focus on OK, Space closes the dialog as well as Enter.
  ok->setFocus(Qt::OtherFocusReason);
}

}  // namespace korvane::desktop
