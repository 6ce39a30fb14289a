// SPDX-License-Identifier: MIT
#include "language/text_helpers.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace korvane {

std::string IntToText(std::int32_t value, int radix) {
  if (radix < 2 || radix > 36) return {};
  const bool negativeDecimal = radix == 10 && value < 0;
  // Work on the unsigned pattern: its magnitude in radix 10, its two's complement otherwise.
  std::uint32_t rest = static_cast<std::uint32_t>(value);
  if (negativeDecimal) rest = 0U - rest;
  const auto base = static_cast<std::uint32_t>(radix);
  std::string digits;
  do {
    const std::uint32_t digit = rest % base;
    digits.push_back(static_cast<char>(digit < 10 ? '0' + digit : 'a' + (digit - 10)));
    rest /= base;
  } while (rest != 0);
  if (negativeDecimal) digits.push_back('-');
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::string WithLineNumber(std::string_view prefixBelowTen, std::string_view prefix,
                           std::int32_t index) {
  std::string text;
  text.reserve(prefix.size() + 40);  // room for the number and what callers append
  AppendWithLineNumber(text, prefixBelowTen, prefix, index);
  return text;
}

void AppendWithLineNumber(std::string& out, std::string_view prefixBelowTen,
                          std::string_view prefix, std::int32_t index) {
  out.append(index < 10 ? prefixBelowTen : prefix);
  std::array<char, 12> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), index);
  (void)error;  // twelve characters hold every 32-bit number
  out.append(digits.data(), end);
}

}  // namespace korvane
