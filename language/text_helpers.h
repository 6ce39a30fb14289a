// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

// The text made of the one character `c`.
inline std::string CharToText(char c) {
  return std::string(1, c);
}

// `prefix` followed by `index` in decimal, where `prefix` is given in its two variants: the
// one ending in "#0" for an index from 0 to 9 and the one ending in "#" otherwise. This is
// the two-digit rule of every message that names a program line.
std::string WithLineNumber(std::string_view prefixBelowTen, std::string_view prefix,
                           std::int32_t index);

// Appends to `out` the same text as WithLineNumber, without a text of its own.
void AppendWithLineNumber(std::string& out, std::string_view prefixBelowTen,
                          std::string_view prefix, std::int32_t index);

}  // namespace korvane
