// SPDX-License-Identifier: MIT
#include "interpreter/narration.h"

#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/statements.h"
#include "language/letters.h"
#include "language/line_classifier.h"
#include "language/line_fast.h"
#include "language/statement_kind.h"
#include "language/text_helpers.h"
#include "window/display_text.h"

namespace korvane {
namespace {

// Digits of a 40-bit magnitude in base 4, at most.
constexpr int kBase4Digits = 20;
// How a shift count reaches the magnitude: below this, and with no higher byte set.
constexpr std::uint8_t kShiftWidth = 40;

std::uint32_t BitOf(char letter) {
  return std::uint32_t{1} << LetterIndex(letter);
}

std::string LineWords(int line) {
  return "line " + LineNumberText(line);
}

// The letters of `rest` in their order, each once.
std::string LettersOf(std::string_view rest) {
  std::string letters;
  for (const char c : rest) {
    if (IsLetter(c) && letters.find(c) == std::string::npos) letters.push_back(c);
  }
  return letters;
}

// "a", "a and b", "a, b and c".
std::string ListWords(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
    out += items[i];
  }
  return out;
}

// What a narration reads of one press: its row, and the variables as the press found them.
struct PressFacts {
  const TraceRow& row;
  VariableTable before;
};

// How a letter stands after the press, said after an answer was refused.
std::string StaysWords(const TraceRow& row, char letter) {
  const std::size_t k = LetterIndex(letter);
  if ((row.declared >> k & 1U) == 0) return std::string(1, letter) + " stays undeclared";
  return std::string(1, letter) + " keeps " + ValueWords(row.values[k]);
}

// The word of an operator kind in a narration.
std::string_view OperatorWord(StatementKind kind) {
  switch (kind) {
    case StatementKind::APP_PLUS:
      return "+";
    case StatementKind::APP_MINUS:
      return "-";
    case StatementKind::APP_AND:
      return "and";
    case StatementKind::APP_OR:
      return "or";
    case StatementKind::APP_SHL:
      return "shl";
    default:
      return "shr";
  }
}

std::string_view ComparisonWord(StatementKind kind) {
  switch (kind) {
    case StatementKind::CND_MORE:
      return ">";
    case StatementKind::CND_LESS:
      return "<";
    default:
      return "=";
  }
}

std::string DeclarationWords(std::string_view text) {
  std::vector<std::string> letters;
  for (const char c : LettersOf(text.substr(std::min<std::size_t>(3, text.size())))) {
    letters.emplace_back(1, c);
  }
  if (letters.empty()) return "no letter is declared";
  if (letters.size() == 1) return letters.front() + " is declared and holds 0";
  return ListWords(letters) + " are declared and hold 0";
}

std::string ConstWords(const PressFacts& facts) {
  const std::string_view text = facts.row.text;
  if (text.empty()) return "nothing is done";
  std::string storage;
  const std::string_view right =
      WithoutSemicolons(text.substr(std::min<std::size_t>(3, text.size())), storage);
  const char target = text.front();
  const NumberBytes& value = facts.row.values[LetterIndex(target)];
  std::string words;
  if (!right.empty() && IsLetter(right.front())) {
    words = std::string(1, right.front()) + " is " +
            ValueWords(ReadOperand(facts.before, right).bytes) + ", so ";
  }
  return words + std::string(1, target) + " is now " + ValueWords(value);
}

std::string OperatorWords(const PressFacts& facts) {
  const StatementKind kind = facts.row.kind;
  const std::string_view text = facts.row.text;
  if (text.empty()) return "nothing is done";
  std::string storage;
  std::string_view left;
  std::string_view right;
  SplitOperandsFast(text, OperatorText(kind), storage, left, right);
  const QuaternaryNumber a = ReadOperand(facts.before, left);
  const QuaternaryNumber b = ReadOperand(facts.before, right);
  const char target = text.front();
  const NumberBytes& c = facts.row.values[LetterIndex(target)];
  const std::string sum =
      Base4Text(a.bytes) + " " + std::string(OperatorWord(kind)) + " " + Base4Text(b.bytes);
  const std::string now = std::string(1, target) + " is now " + ValueWords(c);
  // An overflow is the only error an operator line reports.
  if (facts.row.errorLines > 0) {
    const char* error = kind == StatementKind::APP_PLUS ? "PLUS_OVERFLOW" : "MINUS_OVERFLOW";
    return sum + " does not fit in 40 bits (" + error + "), so " + now + ", cut to 40 bits";
  }
  std::string words = sum + " = " + ValueWords(c) + ", " + now;
  const bool shifts = kind == StatementKind::APP_SHL || kind == StatementKind::APP_SHR;
  if (shifts &&
      ((b.bytes[1] | b.bytes[2] | b.bytes[3] | b.bytes[4]) != 0 || b.bytes[5] >= kShiftWidth)) {
    words += " (a shift by 40 or more gives 0)";
  }
  return words;
}

std::string ReadlnWords(const PressFacts& facts) {
  const TraceRow& row = facts.row;
  const std::string_view text = row.text;
  std::vector<std::string> parts;
  for (const char letter : LettersOf(text.substr(std::min<std::size_t>(6, text.size())))) {
    const std::uint32_t bit = BitOf(letter);
    const bool dismissed = (row.dismissed & bit) != 0;
    const std::string name(1, letter);
    if ((row.refused & bit) != 0) {
      parts.push_back(
          dismissed ? "no answer for " + name + " (the dialog was closed), a WRONG_INPUT, so " +
                          StaysWords(row, letter)
                    : "the answer for " + name + " is no base-4 number, a WRONG_INPUT, so " +
                          StaysWords(row, letter));
      continue;
    }
    std::string part = name + " = " + ValueWords(row.values[LetterIndex(letter)]);
    if (dismissed) part += " (the dialog was closed, so the answer before counts again)";
    parts.push_back(std::move(part));
  }
  if (parts.empty()) return "no letter is read";
  std::string words;
  for (std::size_t i = 0; i < parts.size(); ++i) words += (i > 0 ? ", " : "") + parts[i];
  return words;
}

std::string IfWords(const PressFacts& facts) {
  if (!facts.row.hasCondition) return "no condition follows, so nothing is compared";
  const std::string_view condition = facts.row.condition;
  const StatementKind kind = ClassifyLine(condition);
  const ConditionOutcome outcome = EvaluateCondition(facts.before, condition);
  if (outcome == ConditionOutcome::kNone) {
    return "the next line is no condition, so nothing is compared and the run goes on with it";
  }
  const char separator = ComparisonWord(kind).front();
  std::string_view left = condition;
  std::string_view right = condition;
  SplitAt(left, right, std::string_view(&separator, 1));
  const std::string compared = Base4Text(ReadOperand(facts.before, left).bytes) + " " +
                               std::string(ComparisonWord(kind)) + " " +
                               Base4Text(ReadOperand(facts.before, right).bytes);
  return outcome == ConditionOutcome::kThen ? compared + " is true, so the then-line comes next"
                                            : compared + " is false, so the else-line comes next";
}

// What the handled line did, by its kind.
std::string WhatTheLineDid(const PressFacts& facts) {
  const StatementKind kind = facts.row.kind;
  if (IsOperatorKind(kind)) return OperatorWords(facts);
  if (IsConditionKind(kind)) return "a condition on its own line; nothing is done";
  switch (kind) {
    case StatementKind::MST_VAR:
      return DeclarationWords(facts.row.text);
    case StatementKind::APP_CONST:
      return ConstWords(facts);
    case StatementKind::OST_RDLN:
      return ReadlnWords(facts);
    case StatementKind::OST_IF:
      return IfWords(facts);
    case StatementKind::MST_BEGIN:
      return "the statements begin; nothing is done";
    case StatementKind::MST_END:
      return "the last line of the program; nothing is done";
    case StatementKind::OST_THEN:
      return "a then-line on its own; nothing is done";
    case StatementKind::OST_ELSE:
      return "an else-line reached by passing over another; nothing is done";
    default:
      return facts.row.text.empty() ? "an empty line; nothing is done"
                                    : "no statement the workbench knows; nothing is done";
  }
}

// The label of the handled line: its text, an "if" with its condition.
std::string LineLabel(const TraceRow& row) {
  std::string label(row.text);
  // A statement's final ";" ends the line, not the words about it.
  if (!label.empty() && label.back() == ';') label.pop_back();
  if (row.kind == StatementKind::OST_IF && IsConditionKind(ClassifyLine(row.condition))) {
    label += " ";
    label += row.condition;
  }
  return label.empty() ? LineWords(row.line) : label;
}

std::string StartWords(const TraceRow& row) {
  if (!row.running) return "The run does not start: the text has more lines than a run can count";
  std::string words = "The run starts with every variable undeclared";
  if (row.next >= 0) words += ", and " + LineWords(row.next) + " comes next";
  return words;
}

}  // namespace

std::string Base4Text(const NumberBytes& bytes) {
  std::uint64_t magnitude = MagnitudeOf(bytes);
  char digits[kBase4Digits];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + (magnitude & 3U));
    magnitude >>= 2;
  } while (magnitude != 0 && count < kBase4Digits);
  std::string text = bytes[0] == kNegative ? "-" : "";
  while (count > 0) text.push_back(digits[--count]);
  return text;
}

std::string ValueWords(const NumberBytes& bytes) {
  const std::string base4 = Base4Text(bytes);
  const std::string decimal = DecimalText(bytes);
  return base4 == decimal ? base4 : base4 + " (" + decimal + " in decimal)";
}

std::string NarratePress(const TraceRow& row, const TraceRow* previous) {
  if (row.start) return StartWords(row);
  if (row.line < 0) return "Nothing to do: the run is past the last line, so only Stop ends it";
  PressFacts facts{row, {}};
  if (previous != nullptr) {
    for (std::size_t k = 1; k <= kLetterCount; ++k) {
      facts.before.values[k].bytes = previous->values[k];
      facts.before.declared[k] = static_cast<std::uint8_t>(previous->declared >> k & 1U);
    }
  }
  std::string words = LineLabel(row);
  if (row.skipped) words += " (after passing over the ELSE branch)";
  words += ": ";
  words += WhatTheLineDid(facts);
  if (!row.running) {
    words += ", and the run ends";
  } else if (row.next < 0) {
    words += ", and the run is past the last line, so only Stop ends it";
  }
  return words;
}

}  // namespace korvane
