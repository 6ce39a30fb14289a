// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>
#include <string_view>

// The crossing between the core's 8-bit texts and Qt's strings: every byte 0x00..0xFF is the
// Latin-1 character of the same number, so each byte round-trips.
namespace korvane::desktop {

// The Latin-1 characters of `bytes`.
QString FromBytes(std::string_view bytes);

// The bytes of `text`; a character outside Latin-1 becomes '?', since an 8-bit text cannot
// hold it.
std::string ToBytes(const QString& text);

// The character the editor shows for a CR inside a line (U+240D, the symbol for carriage
// return): a text document ends its line at a CR, so the byte is held as this symbol.
inline constexpr char16_t kEditorCarriageReturn = u'\u240D';

// An editor line of the bytes of one program line: Latin-1, with each CR as the CR symbol.
QString EditorLineFromBytes(std::string_view bytes);

// The bytes of an editor line: the CR symbol gives a CR, any other character outside
// Latin-1 gives '?'.
std::string BytesFromEditorLine(const QString& line);

// `text` as the editor may take it in: each character that is not a program character, line
// breaks aside, becomes one '?'.
QString KeepProgramCharacters(const QString& text);

}  // namespace korvane::desktop
