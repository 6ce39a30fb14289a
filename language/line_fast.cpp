// SPDX-License-Identifier: MIT
#include "language/line_fast.h"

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

// Finds where `text` is cut and whether two spaces stand in a row before the cut, in one
// walk.
PlainCut FindPlainCut(std::string_view text) {
  PlainCut cut;
  char previous = 0;
  for (; cut.end < text.size(); ++cut.end) {
    const char c = text[cut.end];
    if (c == '\r' || c == '\n') break;
    if (c == ' ' && previous == ' ') cut.noDoubleSpace = false;
    previous = c;
  }
  return cut;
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
