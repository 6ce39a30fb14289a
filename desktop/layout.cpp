// SPDX-License-Identifier: MIT
#include "desktop/layout.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>

#include "desktop/fonts.h"

namespace korvane::desktop {

// Turns places given in dialog units into pixel geometry. SetUpFixedDialog comes first: it fixes
// the font and returns the base units measured from it, which AddFrame and PlaceInFrame then need
// for the same dialog.
DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return BaseUnitsFromMetrics(letters, metrics.height());
}

QRect DialogRect(const DialogBaseUnits& base, int left, int top, int width, int height) {
  return QRect(HorizontalUnitsToPixels(left, base), VerticalUnitsToPixels(top, base),
               HorizontalUnitsToPixels(width, base), VerticalUnitsToPixels(height, base));
}

DialogBaseUnits SetUpFixedDialog(QDialog& dialog, const QString& title, int width, int height,
                                 int zoomPercent) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog.setWindowTitle(title);
  // The font is set before the base units are taken, so the zoom scales the whole layout: at 150
  // percent the font has 15 points, and box and controls grow with it.
  dialog.setFont(
      FixedPitchFont(QString::fromLatin1(kCourierFamily), kDialogFontPoints * zoomPercent / 100));
  const DialogBaseUnits base = BaseUnitsOf(dialog.font());
  dialog.setFixedSize(DialogRect(base, 0, 0, width, height).size());
  return base;
}

QGroupBox* AddFrame(QWidget* parent, const DialogBaseUnits& base, const QString& title,
                    const QRect& place) {
  auto* frame = new QGroupBox(title, parent);
  frame->setGeometry(DialogRect(base, place.x(), place.y(), place.width(), place.height()));
  return frame;
}

void PlaceInFrame(QWidget* control, QGroupBox* frame, const DialogBaseUnits& base,
                  const QRect& place) {
  // Changing the parent hides the control, so one placed in a window already on screen must be
  // shown again.
  control->setParent(frame);
  // The frame must have its geometry by now. A control at pixel 50 of the window, in a frame at
  // 20, lands at 30 inside it.
  control->setGeometry(DialogRect(base, place.x(), place.y(), place.width(), place.height())
                           .translated(-frame->geometry().topLeft()));
}

}  // namespace korvane::desktop
