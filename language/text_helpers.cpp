// SPDX-License-Identifier: MIT
#include "language/text_helpers.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace korvane {

char* WriteLineNumber(char* at, std::int32_t number) {
  if (number < 10) *at++ = '0';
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

}  // namespace korvane
