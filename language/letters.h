// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>

namespace korvane {

// The variable letters 'a' to 'z', numbered 1 to 26.
inline constexpr std::size_t kLetterCount = 26;

// A value for each variable letter, in slots 1 ('a') to 26 ('z'); slot 0 is never used.
template <typename T>
using LetterTable = std::array<T, kLetterCount + 1>;

// True for the 26 variable letters 'a' to 'z' (lower case only).
inline bool IsLetter(char c) {
  return c >= 'a' && c <= 'z';
}

// The table slot of a letter 'a'..'z': 1 to 26.
inline std::size_t LetterIndex(char letter) {
  return static_cast<std::size_t>(static_cast<unsigned char>(letter)) - ('a' - 1U);
}

// The letter of table slot 1..26.
inline char LetterAt(std::size_t index) {
  return static_cast<char>('a' - 1U + index);
}

}  // namespace korvane
