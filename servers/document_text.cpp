// SPDX-License-Identifier: MIT
#include "servers/document_text.h"

#include <algorithm>
#include <cstdint>

namespace korvane::servers {
namespace {

// The highest code point that is a program byte, and the highest of one UTF-16 unit.
constexpr std::uint32_t kLastByteCharacter = 0xFF;
constexpr std::uint32_t kLastSingleUnit = 0xFFFF;

// Decodes one UTF-8 character at `text[i]`, moving `i` past it; a malformed sequence gives
// a code point beyond the bytes (so it is foreign) and moves one byte on.
std::uint32_t DecodeCharacter(std::string_view text, std::size_t& i) {
  constexpr std::uint32_t kMalformed = 0xFFFD;
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char first = byte(i);
  if (first < 0x80) {
    ++i;
    return first;
  }
  std::size_t length = 0;
  std::uint32_t value = 0;
  std::uint32_t least = 0;
  if ((first & 0xE0) == 0xC0) {
    length = 2, value = first & 0x1Fu, least = 0x80;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3, value = first & 0x0Fu, least = 0x800;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4, value = first & 0x07u, least = 0x10000;
  } else {
    ++i;
    return kMalformed;
  }
  if (i + length > text.size()) {
    ++i;
    return kMalformed;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = byte(i + k);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return kMalformed;
    }
    value = (value << 6) | (next & 0x3Fu);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++i;
    return kMalformed;
  }
  i += length;
  return value;
}

}  // namespace

std::vector<DocumentLine> SplitDocument(std::string_view utf8) {
  std::vector<DocumentLine> lines;
  // Room for a line per LF, so that a long text is not moved as it is split.
  lines.reserve(1 + static_cast<std::size_t>(std::count(utf8.begin(), utf8.end(), '\n')));
  lines.emplace_back();
  std::size_t i = 0;
  while (i < utf8.size()) {
    const char c = utf8[i];
    if (c == '\r' || c == '\n') {
      i += c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n' ? 2u : 1u;
      lines.emplace_back();
      continue;
    }
    DocumentLine& line = lines.back();
    if (static_cast<unsigned char>(c) < 0x80) {
      // A stretch of ASCII up to the next line end or wider character goes in whole.
      std::size_t end = i + 1;
      while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80 &&
             utf8[end] != '\r' && utf8[end] != '\n') {
        ++end;
      }
      line.bytes.append(utf8, i, end - i);
      i = end;
      continue;
    }
    const std::uint32_t code = DecodeCharacter(utf8, i);
    if (code <= kLastByteCharacter) {
      line.bytes.push_back(static_cast<char>(code));
      continue;
    }
    line.foreign.push_back(line.bytes.size());
    if (code > kLastSingleUnit) line.wide.push_back(line.bytes.size());
    line.bytes.push_back(kForeignCharacter);
  }
  return lines;
}

std::size_t Utf8Offset(std::string_view utf8, std::size_t line, std::size_t unit) {
  std::size_t i = 0;
  for (std::size_t seen = 0; seen < line; ++seen) {
    while (i < utf8.size() && utf8[i] != '\r' && utf8[i] != '\n') ++i;
    if (i == utf8.size()) return i;
    i += utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n' ? 2u : 1u;
  }
  for (std::size_t units = 0; units < unit && i < utf8.size();) {
    if (utf8[i] == '\r' || utf8[i] == '\n') break;
    std::size_t next = i;
    units += DecodeCharacter(utf8, next) > kLastSingleUnit ? 2u : 1u;
    // A column inside a character of two units stands before it.
    if (units > unit) break;
    i = next;
  }
  return i;
}

std::size_t UnitColumn(const DocumentLine& line, std::size_t byteColumn) {
  const auto before = std::lower_bound(line.wide.begin(), line.wide.end(), byteColumn);
  return byteColumn + static_cast<std::size_t>(before - line.wide.begin());
}

std::size_t ByteColumn(const DocumentLine& line, std::size_t unitColumn) {
  std::size_t units = 0;
  std::size_t byte = 0;
  for (const std::size_t wideAt : line.wide) {
    // The plain characters before the wide one at `wideAt`.
    if (units + (wideAt - byte) > unitColumn) break;
    units += wideAt - byte;
    byte = wideAt;
    if (units + 2 > unitColumn) return std::min(byte, line.bytes.size());
    units += 2;
    ++byte;
  }
  return std::min(byte + (unitColumn - units), line.bytes.size());
}

}  // namespace korvane::servers
