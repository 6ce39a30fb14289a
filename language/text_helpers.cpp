// SPDX-License-Identifier: MIT
#include "language/text_helpers.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace korvane {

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
