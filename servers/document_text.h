// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "language/text_helpers.h"

namespace korvane::servers {

// The byte a character that is no program byte stands as (a code point above U+00FF, or a
// malformed UTF-8 sequence): DEL, which no line of the language may hold, so the line it
// stands in is unknown to the checker as the character is.
inline constexpr char kForeignCharacter = '\x7F';

// One line of an editor's document as the program holds it: its 8-bit characters (a code
// point up to U+00FF is the byte of the same value), where it held characters that are no
// program byte, and where those took two UTF-16 units.
struct DocumentLine {
  std::string bytes;
  std::vector<std::size_t> foreign;  // byte columns of kForeignCharacter standing for one
  std::vector<std::size_t> wide;     // byte columns of characters beyond U+FFFF
};

// The lines of a document text in UTF-8: CR LF, LF and CR alone each end a line, as the
// editor protocols count lines. Never empty: "" is one empty line. Never fails.
std::vector<DocumentLine> SplitDocument(std::string_view utf8);

// The UTF-16 column of byte column `byteColumn` of `line` (columns past the end count on).
std::size_t UnitColumn(const DocumentLine& line, std::size_t byteColumn);

// The byte column of UTF-16 column `unitColumn` of `line`, at most the line's length; a
// column inside a character of two units gives that character's byte.
std::size_t ByteColumn(const DocumentLine& line, std::size_t unitColumn);

// The byte offset in the UTF-8 text `utf8` of the protocol's position `line`, `unit` (a
// UTF-16 column), with lines ended as SplitDocument ends them: a column past its line's end
// gives the line's end, a line past the text the text's end.
std::size_t Utf8Offset(std::string_view utf8, std::size_t line, std::size_t unit);

}  // namespace korvane::servers
