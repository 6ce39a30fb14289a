// SPDX-License-Identifier: MIT
#include "desktop/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace korvane::desktop {

bool IsFixedPitch(const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal width = metrics.horizontalAdvance(QLatin1Char('W'));
  for (const QChar c : QStringLiteral("il.0m ")) {
    if (metrics.horizontalAdvance(c) != width) return false;
  }
  return width > 0;
}

QFont FixedPitchFont(const QString& family, qreal points) {
  const QStringList installed = QFontDatabase::families();
  const QStringList candidates = {family,
                                  QStringLiteral("Liberation Mono"),
                                  QStringLiteral("Cousine"),
                                  QStringLiteral("Nimbus Mono PS"),
                                  QStringLiteral("Nimbus Mono L"),
                                  QStringLiteral("FreeMono")};
  for (const QString& candidate : candidates) {
    // Asked for by a name that is not installed, Qt would quietly substitute another family, and
    // the check below would then judge that one.
    if (!installed.contains(candidate, Qt::CaseInsensitive)) continue;
    QFont font(candidate);
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points);
    if (IsFixedPitch(font)) return font;
  }
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(points);
  return font;
}

}  // namespace korvane::desktop
