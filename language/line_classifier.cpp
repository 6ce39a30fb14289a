// SPDX-License-Identifier: MIT
#include "language/line_classifier.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace korvane {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The letter list of a declaration or input line: letters at the positions whose parity is
// `letterParity`, single commas between them, no comma at `lastCommaForbidden`.
bool IsLetterList(std::string_view line, std::size_t first, std::size_t last,
                  std::size_t letterParity, std::size_t lastCommaForbidden) {
  bool ok = true;
  for (std::size_t i = first; i < last; ++i) {
    const char c = line[i];
    if (!IsLetter(c) && c != ',') ok = false;
    if (c == ',' && (i % 2 == letterParity || i == lastCommaForbidden)) ok = false;
    if (IsLetter(c) && i % 2 != letterParity) ok = false;
  }
  return ok;
}

// Where the characters and operator words the classifier asks about first occur in a line,
// each kept as its position plus one so that 0, the value a cleared record starts with,
// means it does not occur.
struct FirstPositions {
  std::size_t colon = 0;
  std::size_t more = 0;
  std::size_t less = 0;
  std::size_t equal = 0;
  std::size_t plus = 0;
  std::size_t minus = 0;
  std::size_t andWord = 0;
  std::size_t orWord = 0;
  std::size_t shlWord = 0;
  std::size_t shrWord = 0;
};

// True when the needle recorded in `slot` occurs at `from` or later.
inline bool OccursFrom(std::size_t slot, std::size_t from) {
  return slot > from;
}

// Records position `at` in `slot` unless an earlier occurrence was found.
inline void NoteFirst(std::size_t& slot, std::size_t at) {
  if (slot == 0) slot = at + 1;
}

// Every first occurrence in one walk over the line instead of one search per needle; the
// operator words are looked for at each space, where they begin.
FirstPositions FindFirstPositions(std::string_view line) {
  FirstPositions first;
  const std::size_t n = line.size();
  for (std::size_t i = 0; i < n; ++i) {
    switch (line[i]) {
      case ':':
        NoteFirst(first.colon, i);
        break;
      case '>':
        NoteFirst(first.more, i);
        break;
      case '<':
        NoteFirst(first.less, i);
        break;
      case '=':
        NoteFirst(first.equal, i);
        break;
      case '+':
        NoteFirst(first.plus, i);
        break;
      case '-':
        NoteFirst(first.minus, i);
        break;
      case ' ': {
        const std::string_view rest = line.substr(i);
        if (rest.starts_with(" and ")) NoteFirst(first.andWord, i);
        if (rest.starts_with(" or ")) NoteFirst(first.orWord, i);
        if (rest.starts_with(" shl ")) NoteFirst(first.shlWord, i);
        if (rest.starts_with(" shr ")) NoteFirst(first.shrWord, i);
        break;
      }
      default:
        break;
    }
  }
  return first;
}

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

std::string_view NormalizeLineView(std::string_view line, bool followed, std::string& storage) {
  // The break the read adds counts towards the shortest line kept, and is cut off with
  // whatever follows the first CR or LF of the line itself.
  if (line.size() + (followed ? 2 : 0) <= 2) return {};
  if (const std::size_t end = PlainEnd(line); end != kNone) return line.substr(0, end);
  NormalizeSlowly(line, storage);
  return storage;
}

std::string NormalizeLine(std::string_view text) {
  std::string storage;
  return std::string(NormalizeLineView(text, false, storage));
}

bool IsValidOperand(std::string_view operand) {
  const std::size_t n = operand.size();
  if (n == 0 || n > 24 || (n >= 21 && n <= 23)) return false;
  const char first = operand.front();
  if (!IsLetter(first) && !IsQuaternaryDigit(first)) return false;
  if (IsLetter(first)) return n == 1;
  for (std::size_t i = 1; i < n; ++i) {
    if (!IsQuaternaryDigit(operand[i])) return false;
  }
  if (n == 24) {
    const bool fourEqual = operand[1] == first && operand[2] == first && operand[3] == first;
    if (!fourEqual || (first != '0' && first != '3')) return false;
  }
  return true;
}

StatementKind CheckOperand(StatementKind kind, std::string_view operand) {
  return IsValidOperand(operand) ? kind : StatementKind::UNKNOWN_STRING;
}

// Every test below that matches overwrites the kind set by the earlier ones, so a line that
// mixes two forms always ends as UNKNOWN_STRING.
StatementKind ClassifyLine(std::string_view line) {
  StatementKind kind = StatementKind::UNKNOWN_STRING;
  if (line.size() < 2) return kind;
  if (line.back() == ';') line.remove_suffix(1);
  const std::size_t n = line.size();
  const FirstPositions first = FindFirstPositions(line);

  // begin | end. | if | then | else
  switch (n) {
    case 2:
      if (line == "if") kind = StatementKind::OST_IF;
      break;
    case 4:
      if (line == "end.") kind = StatementKind::MST_END;
      if (line == "then") kind = StatementKind::OST_THEN;
      if (line == "else") kind = StatementKind::OST_ELSE;
      break;
    case 5:
      if (line == "begin") kind = StatementKind::MST_BEGIN;
      break;
    default:
      break;
  }

  // readln(x,y,...)  with letters at the odd positions 7, 9, ... and an empty list allowed
  if (line[0] == 'r' && line.starts_with("readln(") && line.back() == ')') {
    kind = StatementKind::OST_RDLN;
    if (!IsLetterList(line, 7, n - 1, 1, n - 2)) kind = StatementKind::UNKNOWN_STRING;
  }

  // var x,y,...  with letters at the even positions 4, 6, ... and no letter at all allowed
  if (line[0] == 'v' && line.starts_with("var ")) {
    kind = StatementKind::MST_VAR;
    if (!IsLetterList(line, 4, n, 0, n - 1)) kind = StatementKind::UNKNOWN_STRING;
  }

  // x:=operand | x:=operand OP operand  with OP one of + - and or shl shr. The first ":="
  // stands at 1 exactly when characters 1 and 2 are ":=" (one at 0 would need a ':' at 1
  // followed by '=' at 1).
  if (n >= 3 && line[1] == ':' && line[2] == '=' && IsLetter(line[0])) {
    // The operator is the last of the six, in this order, whose first occurrence stands at
    // 4 or later.
    StatementKind opKind = StatementKind::UNKNOWN_STRING;
    std::size_t opAt = 0;  // position plus one, 0 for no operator
    std::size_t opSize = 0;
    const auto consider = [&](StatementKind candidate, std::size_t slot, std::size_t size) {
      if (!OccursFrom(slot, 4)) return;
      opKind = candidate;
      opAt = slot;
      opSize = size;
    };
    consider(StatementKind::APP_PLUS, first.plus, 1);
    consider(StatementKind::APP_MINUS, first.minus, 1);
    consider(StatementKind::APP_AND, first.andWord, 5);
    consider(StatementKind::APP_OR, first.orWord, 4);
    consider(StatementKind::APP_SHL, first.shlWord, 5);
    consider(StatementKind::APP_SHR, first.shrWord, 5);
    if (opAt == 0) {
      kind = CheckOperand(StatementKind::APP_CONST, line.substr(3));
    } else {
      const std::size_t at = opAt - 1;
      kind = CheckOperand(opKind, line.substr(3, at - 3));
      kind = CheckOperand(kind, line.substr(at + opSize));
    }
  }

  // operand>operand | operand<operand | operand=operand  (no ':' anywhere for '=')
  const bool hasMore = OccursFrom(first.more, 1);
  const bool hasLess = OccursFrom(first.less, 1);
  const bool hasEqual = OccursFrom(first.equal, 1);
  if (hasMore || hasLess || (hasEqual && first.colon == 0)) {
    std::size_t at = first.more;
    if (hasMore) kind = StatementKind::CND_MORE;
    if (hasLess) {
      kind = StatementKind::CND_LESS;
      at = first.less;
    }
    if (hasEqual) {
      kind = StatementKind::CND_EQUAL;
      at = first.equal;
    }
    kind = CheckOperand(kind, line.substr(0, at - 1));
    kind = CheckOperand(kind, line.substr(at));
  }
  return kind;
}

std::string_view WithoutSemicolons(std::string_view text, std::string& storage) {
  // Lines are short: plain loops rather than library searches.
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ';') --end;
  bool inside = false;
  for (std::size_t i = 0; i < end; ++i) inside |= text[i] == ';';
  if (!inside) return text.substr(0, end);
  storage.clear();
  for (const char c : text) {
    if (c != ';') storage.push_back(c);
  }
  return storage;
}

void SplitOperands(std::string_view text, std::string_view separator, std::string& storage,
                   std::string_view& left, std::string_view& right) {
  left = text.substr(std::min<std::size_t>(3, text.size()));
  right = WithoutSemicolons(text, storage);
  // When the first separator of the whole text stands at 3 or later it is also the first
  // one after "x:=" (no separator holds a ';', so the semicolons dropped change nothing
  // before it): one search cuts both operands.
  if (const std::size_t at = right.find(separator);
      right.data() == text.data() && at != kNone && at >= 3) {
    left = text.substr(3, at - 3);
    right.remove_prefix(at + separator.size());
  } else {
    SplitAt(left, right, separator);
  }
}

void ClassifiedOperands(std::string_view text, std::string_view separator, std::string& storage,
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

void SplitAt(std::string_view& left, std::string_view& right, std::string_view separator) {
  if (const std::size_t at = left.find(separator); at != kNone) left = left.substr(0, at);
  if (const std::size_t at = right.find(separator); at != kNone) {
    right.remove_prefix(at + separator.size());
  }
}

}  // namespace korvane
