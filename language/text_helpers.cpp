// SPDX-License-Identifier: MIT
#include "language/text_helpers.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace korvane {

// Formats numbers, trims text and widens bytes to UTF-8, with no shared state. The string-building
// number helpers all end in this writer, which fills the caller's buffer and adds no terminator,
// so the returned end is the only length.
char* WriteLineNumber(char* at, std::int32_t number) {
  if (number < 10) *at++ = '0';
  // After a leading '0' only eleven characters remain, exactly what -2147483648 needs.
  const auto [end, error] = std::to_chars(at, at + kLineNumberRoom - 1, number);
  (void)error;  // eleven characters hold every 32-bit number
  return end;
}

void AppendLineNumber(std::string& out, std::int32_t number) {
  std::array<char, kLineNumberRoom> digits{};
  out.append(digits.data(), WriteLineNumber(digits.data(), number));
}

std::string LineNumberText(std::int32_t number) {
  std::string text;
  AppendLineNumber(text, number);
  return text;
}

std::string WithLineNumber(std::string_view prefix, std::int32_t number) {
  std::string text;
  text.reserve(prefix.size() + 40);  // room for the number and what callers append
  text.append(prefix);
  AppendLineNumber(text, number);
  return text;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Past this check a non-blank exists, so the backward search below cannot fail.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text.push_back(c);
    } else {
      // The top two bits go in the lead byte, the low six in the next: 0xE9 gives 0xC3 0xA9.
      text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return text;
}

}  // namespace korvane
