#include "language/line_classifier.h"

#include <array>

namespace korvane {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// True when `text` has a first occurrence of `needle` and it stands at `from` or later.
bool FirstOccurrenceFrom(std::string_view text, std::string_view needle, std::size_t from) {
  const std::size_t at = text.find(needle);
  return at != kNone && at >= from;
}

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

}  // namespace

std::string NormalizeLine(std::string_view text) {
  if (text.size() <= 2) return {};
  if (const std::size_t cr = text.find('\r'); cr != kNone) text = text.substr(0, cr);
  if (const std::size_t lf = text.find('\n'); lf != kNone) text = text.substr(0, lf);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Removing one space of the first pair, again and again, leaves every run as one space.
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (c == ' ' && !result.empty() && result.back() == ' ') continue;
    result.push_back(c);
  }
  return result;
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

  // begin | end. | if | then | else
  if (line == "begin") kind = StatementKind::MST_BEGIN;
  if (line == "end.") kind = StatementKind::MST_END;
  if (line == "if") kind = StatementKind::OST_IF;
  if (line == "then") kind = StatementKind::OST_THEN;
  if (line == "else") kind = StatementKind::OST_ELSE;

  // readln(x,y,...)  with letters at the odd positions 7, 9, ... and an empty list allowed
  if (line.starts_with("readln(") && line.back() == ')') {
    kind = StatementKind::OST_RDLN;
    if (!IsLetterList(line, 7, n - 1, 1, n - 2)) kind = StatementKind::UNKNOWN_STRING;
  }

  // var x,y,...  with letters at the even positions 4, 6, ... and no letter at all allowed
  if (line.starts_with("var ")) {
    kind = StatementKind::MST_VAR;
    if (!IsLetterList(line, 4, n, 0, n - 1)) kind = StatementKind::UNKNOWN_STRING;
  }

  // x:=operand | x:=operand OP operand  with OP one of + - and or shl shr
  if (line.find(":=") == 1 && IsLetter(line[0])) {
    static constexpr std::array<StatementKind, 6> kOperatorKinds = {
        StatementKind::APP_PLUS, StatementKind::APP_MINUS, StatementKind::APP_AND,
        StatementKind::APP_OR,   StatementKind::APP_SHL,   StatementKind::APP_SHR};
    std::string_view op;
    for (const StatementKind opKind : kOperatorKinds) {
      if (FirstOccurrenceFrom(line, OperatorText(opKind), 4)) {
        kind = opKind;
        op = OperatorText(opKind);
      }
    }
    if (op.empty()) {
      kind = CheckOperand(StatementKind::APP_CONST, line.substr(3));
    } else {
      const std::size_t at = line.find(op);
      kind = CheckOperand(kind, line.substr(3, at - 3));
      kind = CheckOperand(kind, line.substr(at + op.size()));
    }
  }

  // operand>operand | operand<operand | operand=operand  (no ':' anywhere for '=')
  const bool hasMore = FirstOccurrenceFrom(line, ">", 1);
  const bool hasLess = FirstOccurrenceFrom(line, "<", 1);
  const bool hasEqual = FirstOccurrenceFrom(line, "=", 1);
  if (hasMore || hasLess || (hasEqual && line.find(':') == kNone)) {
    char op = '>';
    if (hasMore) kind = StatementKind::CND_MORE;
    if (hasLess) {
      kind = StatementKind::CND_LESS;
      op = '<';
    }
    if (hasEqual) {
      kind = StatementKind::CND_EQUAL;
      op = '=';
    }
    const std::size_t at = line.find(op);
    kind = CheckOperand(kind, line.substr(0, at));
    kind = CheckOperand(kind, line.substr(at + 1));
  }
  return kind;
}

void SplitAt(std::string_view& left, std::string_view& right, std::string_view separator) {
  if (const std::size_t at = left.find(separator); at != kNone) left = left.substr(0, at);
  if (const std::size_t at = right.find(separator); at != kNone) {
    right.remove_prefix(at + separator.size());
  }
}

void SplitAt(std::string& left, std::string& right, std::string_view separator) {
  if (const std::size_t at = left.find(separator); at != std::string::npos) left.resize(at);
  if (const std::size_t at = right.find(separator); at != std::string::npos) {
    right.erase(0, at + separator.size());
  }
}

}  // namespace korvane
