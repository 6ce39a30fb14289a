// SPDX-License-Identifier: MIT
#include <array>

#include "checker/check_stages.h"
#include "language/letters.h"
#include "language/line_classifier.h"
#include "language/text_helpers.h"

namespace korvane {
namespace {

// One flag per letter a..z, indexed by the letter's place in the alphabet.
using LetterFlags = LetterTable<bool>;

// A line of these kinds is searched for variables and held to the semicolon rule; other kinds,
// such as "begin" or "else", may not end in a semicolon.
bool IsStatementKind(StatementKind kind) {
  return IsAssignmentKind(kind) || IsConditionKind(kind) || kind == StatementKind::OST_RDLN;
}

// The operator word of a word-operator kind, whose letters are not variables; else empty.
std::string_view OperatorWord(StatementKind kind) {
  switch (kind) {
    case StatementKind::APP_OR:
      return "or";
    case StatementKind::APP_AND:
      return "and";
    case StatementKind::APP_SHL:
      return "shl";
    case StatementKind::APP_SHR:
      return "shr";
    default:
      return "";
  }
}

bool EndsWithSemicolon(std::string_view text) {
  return !text.empty() && text.back() == ';';
}

void CheckDeclarationLine(CheckContext& context, LetterFlags& declared) {
  const std::string_view text = context.Line(context.state.varLine).text;
  if (!EndsWithSemicolon(text)) ReportCheckError(context, ErrorCode::SEMICOLON_EXPECTED, "", 0);
  // Starting at 4 skips "var ", whose own letters would otherwise count as variables. In "var
  // a,b,a;" the letters stand at 4, 6 and 8, and the second a is reported as redeclared.
  for (std::size_t i = 4; i < text.size(); ++i) {
    const char c = text[i];
    if (!IsLetter(c)) continue;
    if (declared[LetterIndex(c)]) {
      ReportCheckError(context, ErrorCode::REDECLARED_VARIABLE, CharToText(c), 0);
    } else {
      declared[LetterIndex(c)] = true;
    }
  }
}

}  // namespace

void CheckSemicolonsAndVariables(CheckContext& context) {
  LetterFlags declared{};
  LetterFlags referenced{};
  CheckDeclarationLine(context, declared);

  const CheckState& s = context.state;
  // The "begin" and "end." lines are included so that a semicolon after them is reported.
  for (int i = s.beginLine; i <= s.endLine; ++i) {
    const LineView& line = context.Line(i);
    std::string_view text = line.text;
    if (!IsStatementKind(line.kind)) {
      if (EndsWithSemicolon(text)) {
        ReportCheckError(context, ErrorCode::SEMICOLON_AFTER_REGWORD, "", i);
      }
      continue;
    }
    // The line before decides: a condition after "if" and the assignment after "then" must lack
    // the semicolon, while the assignment after "else" needs it like any other. Statements follow
    // "begin", so i - 1 stays in range.
    const StatementKind before = context.Line(i - 1).kind;
    const bool keywordSlot = before == StatementKind::OST_IF || before == StatementKind::OST_THEN;
    if (!EndsWithSemicolon(text) && !keywordSlot) {
      ReportCheckError(context, ErrorCode::SEMICOLON_EXPECTED, "", i);
    }
    if (EndsWithSemicolon(text) && keywordSlot) {
      ReportCheckError(context, ErrorCode::SEMICOLON_BEFORE_THEN_OR_ELSE, "", i);
    }
    // Drops the letters of "readln" and leaves "(a,b);", so only the arguments are looked up.
    if (line.kind == StatementKind::OST_RDLN) text.remove_prefix(6);
    // The letters of the first occurrence of the operator word belong to the operator.
    std::size_t wordStart = std::string_view::npos;
    std::size_t wordEnd = 0;
    if (const std::string_view word = OperatorWord(line.kind); !word.empty()) {
      // In "e:=c and d;" the word is found at 5 and ends before 8, so a, n and d at 5 to 7 are
      // skipped, while the d at 9 still counts as a variable.
      wordStart = text.find(word);
      if (wordStart != std::string_view::npos) wordEnd = wordStart + word.size();
    }
    for (std::size_t p = 0; p < text.size(); ++p) {
      const char c = text[p];
      if (!IsLetter(c)) continue;
      if (wordStart != std::string_view::npos && p >= wordStart && p < wordEnd) continue;
      if (!declared[LetterIndex(c)]) {
        ReportCheckError(context, ErrorCode::UNDECLARED_VARIABLE, CharToText(c), i);
      } else {
        // An assignment's target counts as a use too, so a variable that is only written is not
        // reported as unreferenced.
        referenced[LetterIndex(c)] = true;
      }
    }
  }

  for (char c = 'a'; c <= 'z'; ++c) {
    if (declared[LetterIndex(c)] && !referenced[LetterIndex(c)]) {
      ReportCheckError(context, ErrorCode::UNREFERENCED_VARIABLE, CharToText(c), kNoLine);
    }
  }
}

}  // namespace korvane
