// SPDX-License-Identifier: MIT
#include "interpreter/narration.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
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

// The words of a narration: English with %1, %2 and %3 for the values they name.
enum Pattern : std::size_t {
  kLineWords,
  kTwoItems,
  kMoreItems,
  kStaysUndeclared,
  kKeeps,
  kNoLetterDeclared,
  kOneDeclared,
  kManyDeclared,
  kNothingDone,
  kIsSo,
  kIsNow,
  kDoesNotFit,
  kSumIs,
  kShiftGivesZero,
  kNoAnswer,
  kNoNumber,
  kLetterIs,
  kDialogClosed,
  kNoLetterRead,
  kNoCondition,
  kNextNoCondition,
  kIsTrue,
  kIsFalse,
  kConditionAlone,
  kBeginLine,
  kEndLine,
  kThenAlone,
  kElsePassed,
  kEmptyLine,
  kUnknownLine,
  kNotStarted,
  kStarts,
  kStartsNext,
  kPastTheEnd,
  kAfterElse,
  kLabelled,
  kRunEnds,
  kRunPastTheEnd,
  kInDecimal,
  kPatternCount
};

// Indexed by Pattern, so the entries must stand in the order of the enumerators. An entry too many
// does not compile, but one too few leaves a null pointer at the end of the table.
constexpr std::array<const char*, kPatternCount> kPatterns = {
    "line %1",
    "%1 and %2",
    "%1, %2",
    "%1 stays undeclared",
    "%1 keeps %2",
    "no letter is declared",
    "%1 is declared and holds 0",
    "%1 are declared and hold 0",
    "nothing is done",
    "%1 is %2, so %3",
    "%1 is now %2",
    "%1 does not fit in 40 bits (%2), so %3, cut to 40 bits",
    "%1 = %2, %3",
    "%1 (a shift by 40 or more gives 0)",
    "no answer for %1 (the dialog was closed), a WRONG_INPUT, so %2",
    "the answer for %1 is no base-4 number, a WRONG_INPUT, so %2",
    "%1 = %2",
    "%1 (the dialog was closed, so the answer before counts again)",
    "no letter is read",
    "no condition follows, so nothing is compared",
    "the next line is no condition, so nothing is compared and the run goes on with it",
    "%1 is true, so the then-line comes next",
    "%1 is false, so the else-line comes next",
    "a condition on its own line; nothing is done",
    "the statements begin; nothing is done",
    "the last line of the program; nothing is done",
    "a then-line on its own; nothing is done",
    "an else-line reached by passing over another; nothing is done",
    "an empty line; nothing is done",
    "no statement the workbench knows; nothing is done",
    "The run does not start: the text has more lines than a run can count",
    "The run starts with every variable undeclared",
    "The run starts with every variable undeclared, and %1 comes next",
    "Nothing to do: the run is past the last line, so only Stop ends it",
    "%1 (after passing over the ELSE branch)",
    "%1: %2",
    "%1, and the run ends",
    "%1, and the run is past the last line, so only Stop ends it",
    "%1 (%2 in decimal)",
};

Phrase Say(Pattern pattern, std::vector<Phrase> values = {}) {
  return {kPatterns[pattern], {}, std::move(values)};
}

Phrase Letter(char letter) {
  return PlainPhrase(std::string(1, letter));
}

// Bit 1 stands for 'a', as in the masks of PressRecord, and bit 0 stays unused. The argument must
// be a letter.
std::uint32_t BitOf(char letter) {
  return std::uint32_t{1} << LetterIndex(letter);
}

Phrase LineWords(int line) {
  return Say(kLineWords, {PlainPhrase(LineNumberText(line))});
}

// The letters of `rest` in their order, each once.
std::string LettersOf(std::string_view rest) {
  // A row keeps one value and one bit of each mask per letter, so a letter named twice has nothing
  // more to tell the second time: "(a,b,a)" gives "ab".
  std::string letters;
  for (const char c : rest) {
    if (IsLetter(c) && letters.find(c) == std::string::npos) letters.push_back(c);
  }
  return letters;
}

// "a", "a and b", "a, b and c" (`last` false: "a, b, c"), of `items` from `first` on.
Phrase ListWords(std::vector<Phrase>& items, std::size_t first = 0, bool last = true) {
  // Moves the items out, so the caller's vector is spent afterwards. At least one item must remain
  // from `first` on, which both callers check. Three letters become "%1, %2" with a as the head
  // and the recursive "b and c" as the rest.
  if (first + 1 == items.size()) return std::move(items[first]);
  if (last && first + 2 == items.size()) {
    return Say(kTwoItems, {std::move(items[first]), std::move(items[first + 1])});
  }
  Phrase head = std::move(items[first]);
  return Say(kMoreItems, {std::move(head), ListWords(items, first + 1, last)});
}

// What a narration reads of one press: its row, and the variables as the press found them.
struct PressFacts {
  const TraceRow& row;
  VariableTable before;
};

Phrase ValuePhrase(const NumberBytes& bytes) {
  std::string base4 = Base4Text(bytes);
  std::string decimal = DecimalText(bytes);
  if (base4 == decimal) return PlainPhrase(std::move(base4));
  return Say(kInDecimal, {PlainPhrase(std::move(base4)), PlainPhrase(std::move(decimal))});
}

// How a letter stands after the press, said after an answer was refused.
Phrase StaysWords(const TraceRow& row, char letter) {
  // The row holds the state after the press, and a refused answer stores nothing, so this reads
  // whatever earlier presses or the letter's other mentions in the same line left in it.
  const std::size_t k = LetterIndex(letter);
  if ((row.declared >> k & 1U) == 0) return Say(kStaysUndeclared, {Letter(letter)});
  return Say(kKeeps, {Letter(letter), ValuePhrase(row.values[k])});
}

// The word of an operator kind in a narration, as the program writes it ("+", "and").
std::string_view OperatorWord(StatementKind kind) {
  return Trimmed(OperatorText(kind));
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

Phrase DeclarationWords(std::string_view text) {
  std::vector<Phrase> letters;
  for (const char c : LettersOf(text.substr(std::min<std::size_t>(3, text.size())))) {
    letters.push_back(Letter(c));
  }
  if (letters.empty()) return Say(kNoLetterDeclared);
  if (letters.size() == 1) return Say(kOneDeclared, {std::move(letters.front())});
  return Say(kManyDeclared, {ListWords(letters)});
}

// The source is read from the variables before the press, the target from the row after it.
// "b:=a;" with a holding 2 gives "a is 2, so b is now 2"; "b:=2;" has no source letter to explain,
// so only "b is now 2" remains.
Phrase ConstWords(const PressFacts& facts) {
  const std::string_view text = facts.row.text;
  if (text.empty()) return Say(kNothingDone);
  std::string storage;
  const std::string_view right =
      WithoutSemicolons(text.substr(std::min<std::size_t>(3, text.size())), storage);
  const char target = text.front();
  const NumberBytes& value = facts.row.values[LetterIndex(target)];
  Phrase now = Say(kIsNow, {Letter(target), ValuePhrase(value)});
  if (!right.empty() && IsLetter(right.front())) {
    return Say(kIsSo, {Letter(right.front()), ValuePhrase(ReadOperand(facts.before, right).bytes),
                       std::move(now)});
  }
  return now;
}

// Takes the operands from the variables before the press and the result from the row. This matters
// when the target is also an operand: "a:=a+b" with a 2 and b 1 reads "2 + 1 = 3, a is now 3".
Phrase OperatorWords(const PressFacts& facts) {
  const StatementKind kind = facts.row.kind;
  const std::string_view text = facts.row.text;
  if (text.empty()) return Say(kNothingDone);
  std::string storage;
  std::string_view left;
  std::string_view right;
  SplitOperandsFast(text, OperatorText(kind), storage, left, right);
  const QuaternaryNumber a = ReadOperand(facts.before, left);
  const QuaternaryNumber b = ReadOperand(facts.before, right);
  const char target = text.front();
  const NumberBytes& c = facts.row.values[LetterIndex(target)];
  Phrase sum = PlainPhrase(Base4Text(a.bytes) + " " + std::string(OperatorWord(kind)) + " " +
                           Base4Text(b.bytes));
  Phrase now = Say(kIsNow, {Letter(target), ValuePhrase(c)});
  // An overflow is the only error an operator line reports.
  if (facts.row.errorLines > 0) {
    // ExecuteOperatorAssignment reports errors for APP_PLUS and APP_MINUS alone, so what is not a
    // plus here is a minus. The result is stored all the same, which is why the words still end
    // with the letter's new value.
    const char* error = kind == StatementKind::APP_PLUS ? "PLUS_OVERFLOW" : "MINUS_OVERFLOW";
    return Say(kDoesNotFit, {std::move(sum), PlainPhrase(error), std::move(now)});
  }
  Phrase words = Say(kSumIs, {std::move(sum), ValuePhrase(c), std::move(now)});
  // Repeats the test in Shift, so kShiftWidth must stay equal to the width used there. Any bit in
  // bytes 1 to 4 means a count of at least 256; otherwise byte 5 is the whole count. A count of
  // 220 in base 4 is 40 and gives 0, while 213 is 39 and still shifts. The sign byte is not looked
  // at, as a negative count only turns the direction.
  const bool shifts = kind == StatementKind::APP_SHL || kind == StatementKind::APP_SHR;
  if (shifts &&
      ((b.bytes[1] | b.bytes[2] | b.bytes[3] | b.bytes[4]) != 0 || b.bytes[5] >= kShiftWidth)) {
    return Say(kShiftGivesZero, {std::move(words)});
  }
  return words;
}

Phrase ReadlnWords(const PressFacts& facts) {
  const TraceRow& row = facts.row;
  const std::string_view text = row.text;
  std::vector<Phrase> parts;
  for (const char letter : LettersOf(text.substr(std::min<std::size_t>(6, text.size())))) {
    const std::uint32_t bit = BitOf(letter);
    const bool dismissed = (row.dismissed & bit) != 0;
    // A dismissed dialog is not always a refusal, because ExecuteReadln keeps the answer of the
    // letter before: in "readln(a,b" with 3 typed for a and the dialog for b closed, b also
    // becomes 3 and only its dismissed bit is set. So the refused bit is tested first, and the
    // dismissed bit picks the wording in either case.
    if ((row.refused & bit) != 0) {
      parts.push_back(
          Say(dismissed ? kNoAnswer : kNoNumber, {Letter(letter), StaysWords(row, letter)}));
      continue;
    }
    Phrase part = Say(kLetterIs, {Letter(letter), ValuePhrase(row.values[LetterIndex(letter)])});
    parts.push_back(dismissed ? Say(kDialogClosed, {std::move(part)}) : std::move(part));
  }
  if (parts.empty()) return Say(kNoLetterRead);
  return ListWords(parts, 0, false);
}

// Works the condition out again with EvaluateCondition on the variables as the press found them.
// With a 2 and b 1, "a>b" gives "2 > 1 is true, so the then-line comes next".
Phrase IfWords(const PressFacts& facts) {
  if (!facts.row.hasCondition) return Say(kNoCondition);
  const std::string_view condition = facts.row.condition;
  const StatementKind kind = ClassifyLine(condition);
  const ConditionOutcome outcome = EvaluateCondition(facts.before, condition);
  if (outcome == ConditionOutcome::kNone) return Say(kNextNoCondition);
  const char separator = ComparisonWord(kind).front();
  std::string_view left = condition;
  std::string_view right = condition;
  // Both views start as the whole condition and are split into its two sides. The separator must
  // match the one EvaluateCondition splits at, or the values shown would not be those compared.
  SplitAt(left, right, std::string_view(&separator, 1));
  Phrase compared = PlainPhrase(Base4Text(ReadOperand(facts.before, left).bytes) + " " +
                                std::string(ComparisonWord(kind)) + " " +
                                Base4Text(ReadOperand(facts.before, right).bytes));
  return Say(outcome == ConditionOutcome::kThen ? kIsTrue : kIsFalse, {std::move(compared)});
}

// What the handled line did, by its kind.
Phrase WhatTheLineDid(const PressFacts& facts) {
  const StatementKind kind = facts.row.kind;
  if (IsOperatorKind(kind)) return OperatorWords(facts);
  if (IsConditionKind(kind)) return Say(kConditionAlone);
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
      return Say(kBeginLine);
    case StatementKind::MST_END:
      return Say(kEndLine);
    case StatementKind::OST_THEN:
      return Say(kThenAlone);
    case StatementKind::OST_ELSE:
      return Say(kElsePassed);
    default:
      return Say(facts.row.text.empty() ? kEmptyLine : kUnknownLine);
  }
}

// The label of the handled line: its text, an "if" with its condition.
Phrase LineLabel(const TraceRow& row) {
  std::string label(row.text);
  // A statement's final ";" ends the line, not the words about it.
  if (!label.empty() && label.back() == ';') label.pop_back();
  // The condition joins the label only if it classifies as one, the same test by which
  // EvaluateCondition decides whether to compare. A text that is empty, or only ";", leaves no
  // label, and the line number is given instead.
  if (row.kind == StatementKind::OST_IF && IsConditionKind(ClassifyLine(row.condition))) {
    label += " ";
    label += row.condition;
  }
  return label.empty() ? LineWords(row.line) : PlainPhrase(std::move(label));
}

Phrase StartWords(const TraceRow& row) {
  // A start row that is not running is a refused start, the text having more than 32767 lines.
  if (!row.running) return Say(kNotStarted);
  if (row.next >= 0) return Say(kStartsNext, {LineWords(row.next)});
  return Say(kStarts);
}

}  // namespace

std::span<const char* const> NarrationPatterns() {
  return kPatterns;
}

// The digits come out lowest first, two bits at a time, and are then copied in reverse: 27 gives
// 3, 2, 1 and so "123". The loop body runs once even for zero, giving "0" instead of an empty
// text, and the count check keeps the writes inside the buffer.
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
  return Spelled(ValuePhrase(bytes));
}

Phrase NarrationOf(const TraceRow& row, const TraceRow* previous) {
  if (row.start) return StartWords(row);
  if (row.line < 0) return Say(kPastTheEnd);
  PressFacts facts{row, {}};
  // Rebuilds the variables as they stood before this press from the row of the press before;
  // without one, the table keeps its defaults. The carry and shift flags are not filled in, and
  // ReadOperand passes on only the six value bytes.
  if (previous != nullptr) {
    for (std::size_t k = 1; k <= kLetterCount; ++k) {
      facts.before.values[k].bytes = previous->values[k];
      facts.before.declared[k] = static_cast<std::uint8_t>(previous->declared >> k & 1U);
    }
  }
  Phrase label = LineLabel(row);
  if (row.skipped) label = Say(kAfterElse, {std::move(label)});
  Phrase words = Say(kLabelled, {std::move(label), WhatTheLineDid(facts)});
  // Running is tested first: a run that has ended has no next line either, and would otherwise be
  // told as standing past the last line with only Stop left.
  if (!row.running) return Say(kRunEnds, {std::move(words)});
  if (row.next < 0) return Say(kRunPastTheEnd, {std::move(words)});
  return words;
}

std::string NarratePress(const TraceRow& row, const TraceRow* previous) {
  return Spelled(NarrationOf(row, previous));
}

}  // namespace korvane
