// SPDX-License-Identifier: MIT
#include "language/line_colours.h"

#include <array>

#include "language/line_classifier.h"
#include "language/statement_kind.h"

namespace korvane {
namespace {

// The words of the keyword lines, of the declaration line and of the input line.
constexpr std::array<std::string_view, 6> kKeywordWords = {"begin", "var",  "if",
                                                           "then",  "else", "readln"};

// "end." is the one keyword that ends in a character other than a letter.
constexpr std::string_view kEndWord = "end";
constexpr char kEndDot = '.';

// The operator kinds whose operator is a word: " and ", " or ", " shl ", " shr ".
constexpr std::array<StatementKind, 4> kWordOperatorKinds = {
    StatementKind::APP_AND, StatementKind::APP_OR, StatementKind::APP_SHL, StatementKind::APP_SHR};

// True when `word` is the operator word of one of the word operator kinds, as OperatorText
// writes it between its two blanks.
bool IsOperatorWord(std::string_view word) {
  for (const StatementKind kind : kWordOperatorKinds) {
    std::string_view text = OperatorText(kind);
    text.remove_prefix(1);
    text.remove_suffix(1);
    if (word == text) return true;
  }
  return false;
}

bool IsKeywordWord(std::string_view word) {
  for (const std::string_view keyword : kKeywordWords) {
    if (word == keyword) return true;
  }
  return false;
}

bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

// The single characters that are operators on their own: those of the operator and condition
// kinds, and the '=' of ":=".
bool IsOperatorCharacter(char c) {
  return c == '+' || c == '-' || c == '>' || c == '<' || c == '=';
}

// Characters that belong to some valid line but have no colour of their own.
bool IsPlainCharacter(char c) {
  return c == ' ' || c == ';' || c == ',' || c == '(' || c == ')' || c == ':' || c == kEndDot;
}

// Appends a stretch, joining it to the last one when they touch and share the role.
void Add(std::vector<RoleSpan>& spans, std::size_t start, std::size_t length, TextRole role) {
  if (!spans.empty() && spans.back().role == role &&
      spans.back().start + spans.back().length == start) {
    spans.back().length += length;
    return;
  }
  spans.push_back({start, length, role});
}

}  // namespace

void ColourLine(std::string_view line, std::vector<RoleSpan>& spans) {
  spans.clear();
  const std::size_t n = line.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = line[i];
    if (IsLetter(c)) {
      std::size_t end = i;
      while (end < n && IsLetter(line[end])) ++end;
      const std::string_view word = line.substr(i, end - i);
      if (word == kEndWord && end < n && line[end] == kEndDot) {
        Add(spans, i, word.size() + 1, TextRole::kKeyword);
        ++end;
      } else if (IsKeywordWord(word)) {
        Add(spans, i, word.size(), TextRole::kKeyword);
      } else if (IsOperatorWord(word)) {
        Add(spans, i, word.size(), TextRole::kOperator);
      } else if (word.size() == 1) {
        Add(spans, i, 1, TextRole::kVariable);
      }
      // A longer word the language does not know is no variable: it keeps no colour.
      i = end;
    } else if (IsDecimalDigit(c)) {
      Add(spans, i, 1, IsQuaternaryDigit(c) ? TextRole::kConstant : TextRole::kInvalid);
      ++i;
    } else if (c == ':' && i + 1 < n && line[i + 1] == '=') {
      Add(spans, i, 2, TextRole::kOperator);
      i += 2;
    } else if (IsOperatorCharacter(c)) {
      Add(spans, i, 1, TextRole::kOperator);
      ++i;
    } else {
      if (!IsPlainCharacter(c)) Add(spans, i, 1, TextRole::kInvalid);
      ++i;
    }
  }
}

}  // namespace korvane
