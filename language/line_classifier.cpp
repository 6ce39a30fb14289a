// SPDX-License-Identifier: MIT
#include "language/line_classifier.h"

#include <algorithm>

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

}  // namespace

std::string NormalizeLine(std::string_view text) {
  if (text.size() <= 2) return {};
  text = text.substr(0, text.find('\r'));
  text = text.substr(0, text.find('\n'));
  std::string out;
  for (const char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out.push_back(c);
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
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
  SplitAt(left, right, separator);
}

void SplitAt(std::string_view& left, std::string_view& right, std::string_view separator) {
  if (const std::size_t at = left.find(separator); at != kNone) left = left.substr(0, at);
  if (const std::size_t at = right.find(separator); at != kNone) {
    right.remove_prefix(at + separator.size());
  }
}

}  // namespace korvane
