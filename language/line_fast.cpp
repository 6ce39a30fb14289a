// SPDX-License-Identifier: MIT
#include "language/line_fast.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "language/letters.h"
#include "language/line_classifier.h"

namespace korvane {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Where a raw line is cut (its first CR or LF, else its end) and whether no two spaces stand
// in a row before the cut.
struct PlainCut {
  std::size_t end = 0;
  bool noDoubleSpace = true;
};

// A 0x80 bit in each byte of `word` that equals `c` and no other bit: no carry crosses a
// byte, so the answer is exact.
inline std::uint64_t BytesEqual(std::uint64_t word, unsigned char c) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t x = word ^ (0x0101010101010101ULL * c);
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The `k` (1 to 8) characters of `text` from `at` as the low bytes of a word, its bytes past
// them 0 (no CR, LF or space). Loaded whole where the text allows (a short tail as the last
// eight characters shifted down) so that the load does not wait on byte stores.
inline std::uint64_t LoadWord(std::string_view text, std::size_t at, std::size_t k) {
  std::uint64_t word = 0;
  if (k == 8) {
    std::memcpy(&word, text.data() + at, 8);
  } else if (text.size() >= 8) {
    std::memcpy(&word, text.data() + text.size() - 8, 8);
    word >>= 8 * (8 - k);
  } else {
    for (std::size_t j = 0; j < k; ++j) {
      word |= std::uint64_t{static_cast<unsigned char>(text[at + j])} << (8 * j);
    }
  }
  return word;
}

// Looks at eight characters at a time where the bytes of a word are in text order
// (little-endian), one at a time elsewhere.
PlainCut FindPlainCut(std::string_view text) {
  PlainCut cut;
  const std::size_t n = text.size();
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t spaceBefore = 0;  // 0x80 when the last character looked at was a space
    for (std::size_t i = 0; i < n; i += 8) {
      const std::size_t k = std::min<std::size_t>(8, n - i);
      const std::uint64_t word = LoadWord(text, i, k);
      const std::uint64_t breaks = BytesEqual(word, '\r') | BytesEqual(word, '\n');
      std::uint64_t spaces = BytesEqual(word, ' ');
      std::size_t stop = 8;
      if (breaks != 0) {
        stop = static_cast<std::size_t>(std::countr_zero(breaks)) / 8;
        spaces &= stop == 0 ? 0 : ~std::uint64_t{0} >> (64 - 8 * stop);
      }
      if ((spaces & (spaces >> 8)) != 0 || (spaceBefore & spaces & 0x80U) != 0) {
        cut.noDoubleSpace = false;
      }
      spaceBefore = spaces >> 56;
      if (breaks != 0) {
        cut.end = i + stop;
        return cut;
      }
    }
    cut.end = n;
    return cut;
  } else {
    char previous = 0;
    for (; cut.end < n; ++cut.end) {
      const char c = text[cut.end];
      if (c == '\r' || c == '\n') break;
      if (c == ' ' && previous == ' ') cut.noDoubleSpace = false;
      previous = c;
    }
    return cut;
  }
}

// The text up to its first CR or LF when that is already normalised (no space at either
// end, no two in a row), else npos.
std::size_t PlainEnd(std::string_view text) {
  const PlainCut cut = FindPlainCut(text);
  const std::size_t end = cut.end;
  if (cut.noDoubleSpace && text.front() != ' ' && (end == 0 || text[end - 1] != ' ')) {
    return end;
  }
  return kNone;
}

// The normalised form of `text` (more than two characters) written into `out` one character
// at a time: for lines that need more than the cut.
void NormalizeSlowly(std::string_view text, std::string& out) {
  // Cutting at the first CR and then at the first LF is cutting at the first of the two.
  // Leading spaces are skipped, every run of spaces is written as one and a last space left
  // at the end is taken back, all in one walk.
  out.resize(text.size());
  char* const begin = out.data();
  char* at = begin;
  bool lastWasSpace = true;  // so that leading spaces are skipped
  for (const char c : text) {
    if (c == '\r' || c == '\n') break;
    const bool space = c == ' ';
    if (space && lastWasSpace) continue;
    *at++ = c;
    lastWasSpace = space;
  }
  if (at != begin && at[-1] == ' ') --at;
  out.resize(static_cast<std::size_t>(at - begin));
}

}  // namespace

std::string_view NormalizeLineFast(std::string_view line, bool followed, std::string& storage) {
  // The break the read adds counts towards the shortest line kept, and is cut off with
  // whatever follows the first CR or LF of the line itself.
  if (line.size() + (followed ? 2 : 0) <= 2) return {};
  if (const std::size_t end = PlainEnd(line); end != kNone) return line.substr(0, end);
  NormalizeSlowly(line, storage);
  return storage;
}

void SplitOperandsFast(std::string_view text, std::string_view separator, std::string& storage,
                       std::string_view& left, std::string_view& right) {
  // After "x:=" a valid left operand is one letter or a run of base-4 digits, so it ends at
  // the first character that is neither; no separator can begin before that point.
  const bool assignment = text.size() > 3 && IsLetter(text[0]) && text[1] == ':' && text[2] == '=';
  std::size_t end = 3;
  if (assignment && IsLetter(text[end])) {
    ++end;
  } else {
    while (end < text.size() && IsQuaternaryDigit(text[end])) ++end;
  }
  if (assignment && end > 3 && text.substr(end).starts_with(separator)) {
    std::string_view after = text.substr(end + separator.size());
    if (!after.empty() && after.back() == ';') after.remove_suffix(1);
    if (after.find(';') == kNone) {
      left = text.substr(3, end - 3);
      right = after;
      return;
    }
  }
  SplitOperands(text, separator, storage, left, right);
}

}  // namespace korvane
