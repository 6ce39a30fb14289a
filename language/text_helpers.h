// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

// `text` without the blanks (spaces and tabs) at its start and end; the empty text when it is
// all blanks.
std::string_view Trimmed(std::string_view text);

// The text made of the one character `c`.
inline std::string CharToText(char c) {
  return std::string(1, c);
}

// Room enough for any number WriteLineNumber writes.
inline constexpr std::size_t kLineNumberRoom = 12;

// The two-digit rule of every number the system writes after a '#' or as a line's label (a
// program line, an error code): `number` in decimal with a 0 before it when it is below ten,
// so "00", "07", "12", "345". Written at `at`, which has kLineNumberRoom characters; the end
// of what was written.
char* WriteLineNumber(char* at, std::int32_t number);

// Appends `number` to `out` by the two-digit rule.
void AppendLineNumber(std::string& out, std::int32_t number);

// `number` by the two-digit rule ("07").
std::string LineNumberText(std::int32_t number);

// `prefix` followed by `number` by the two-digit rule ("MESSAGE: ... line #" and 7 give
// "MESSAGE: ... line #07").
std::string WithLineNumber(std::string_view prefix, std::int32_t number);

// 8-bit text as UTF-8, each byte taken as the character of the same code point (Latin-1, as
// the desktop window shows it). Every byte sequence gives valid UTF-8 and can be turned back
// byte for byte; nothing fails.
std::string Latin1ToUtf8(std::string_view bytes);

}  // namespace korvane
