// SPDX-License-Identifier: MIT
#include "desktop/latin1.h"

#include <QList>

namespace korvane::desktop {

// Carries text between program bytes and editor strings through FromBytes and ToBytes, with a CR
// swapped for its visible symbol on the way in and back on the way out.
QString FromBytes(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToBytes(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString EditorLineFromBytes(std::string_view bytes) {
  QString line = FromBytes(bytes);
  line.replace(QChar(u'\r'), QChar(kEditorCarriageReturn));
  return line;
}

std::string BytesFromEditorLine(const QString& line) {
  QString text = line;
  text.replace(QChar(kEditorCarriageReturn), QChar(u'\r'));
  return ToBytes(text);
}

QString KeepProgramCharacters(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  // Whole code points are walked, not UTF-16 units, so an emoji stored as a surrogate pair gives
  // one '?' and not two.
  for (const uint c : text.toUcs4()) {
    if (c <= 0xFFu || c == static_cast<uint>(kEditorCarriageReturn) ||
        c == static_cast<uint>(QChar::ParagraphSeparator)) {
      kept.append(QChar(static_cast<char16_t>(c)));
    } else {
      kept.append(QLatin1Char('?'));
    }
  }
  return kept;
}

}  // namespace korvane::desktop
