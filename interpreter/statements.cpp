// SPDX-License-Identifier: MIT
#include "interpreter/statements.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

#include "language/line_classifier.h"
#include "language/text_helpers.h"
#include "window/error_report.h"
#include "window/workbench.h"

namespace korvane {
namespace {

// A shift moves the magnitude only for counts below its width.
constexpr std::uint8_t kMagnitudeBits = 40;

// C := A shifted by the count B: left when `left` for a non-negative count, the other way
// for a negative one; zero for a count of 40 or more.
QuaternaryNumber Shift(const QuaternaryNumber& a, const QuaternaryNumber& b, bool left) {
  QuaternaryNumber c;
  const std::uint8_t count = b.bytes[5];
  if ((b.bytes[1] | b.bytes[2] | b.bytes[3] | b.bytes[4]) != 0 || count >= kMagnitudeBits) {
    return c;
  }
  c.SetNumber(a.bytes, 0, 0);
  if (b.bytes[0] == kNegative) left = !left;
  for (std::uint8_t i = 0; i < count; ++i) {
    if (left) {
      c.ShiftLeftOne();
    } else {
      c.ShiftRightOne();
    }
  }
  return c;
}

char ConditionSeparator(StatementKind kind) {
  switch (kind) {
    case StatementKind::CND_MORE:
      return '>';
    case StatementKind::CND_LESS:
      return '<';
    default:
      return '=';
  }
}

}  // namespace

QuaternaryNumber ReadOperand(const VariableTable& variables, std::string_view text) {
  if (text.empty() || !IsLetter(text.front())) return ParseQuaternaryNumber(text);
  const QuaternaryNumber& stored = variables.values[LetterIndex(text.front())];
  QuaternaryNumber value;
  if constexpr (std::endian::native == std::endian::little) {
    // The six bytes are read with the carry after them as one word, the carry's bytes then
    // cleared, and stored as one word: a value copied in parts and then read whole (as the
    // operations take it) would wait for every part.
    static_assert(std::is_trivially_copyable_v<QuaternaryNumber> &&
                  offsetof(QuaternaryNumber, carry) == sizeof(NumberBytes) &&
                  sizeof(NumberBytes) + sizeof(std::int16_t) == sizeof(std::uint64_t));
    std::uint64_t word = 0;
    std::memcpy(&word, static_cast<const void*>(&stored), sizeof word);
    word &= (std::uint64_t{1} << (8 * sizeof(NumberBytes))) - 1;
    std::memcpy(static_cast<void*>(&value), &word, sizeof word);
  } else {
    value.bytes = stored.bytes;
  }
  return value;
}

void ReportRunError(Workbench& bench, ErrorCode code, char letter) {
  ReportError(bench, bench.diagnostics, code, CharToText(letter), bench.run.currentLine);
}

void ExecuteDeclaration(Workbench& bench, std::string_view text) {
  const std::string_view rest = text.substr(std::min<std::size_t>(3, text.size()));
  for (const char c : rest) {
    if (!IsLetter(c)) continue;
    SetVariable(bench.variables, c, NumberBytes{}, 0, 0);
    std::string& message = bench.workText;  // built where its room is kept
    message.assign("MESSAGE: Variable <");
    message.push_back(c);
    message.append("> has been declared");
    bench.window.AppendLog(message);
  }
}

void ExecuteConstAssignment(Workbench& bench, std::string_view text) {
  if (text.empty()) return;
  std::string storage;
  const std::string_view right =
      WithoutSemicolons(text.substr(std::min<std::size_t>(3, text.size())), storage);
  SetVariable(bench.variables, text.front(), ReadOperand(bench.variables, right).bytes, 0, 0);
}

void ExecuteOperatorAssignment(Workbench& bench, StatementKind kind, std::string_view text) {
  const std::string_view separator = OperatorText(kind);
  if (separator.empty() || text.empty()) return;
  const char target = text.front();
  std::string storage;
  std::string_view left;
  std::string_view right;
  ClassifiedOperands(text, separator, storage, left, right);

  const QuaternaryNumber a = ReadOperand(bench.variables, left);
  QuaternaryNumber b = ReadOperand(bench.variables, right);
  QuaternaryNumber c;
  c.ClearNumber();
  switch (kind) {
    case StatementKind::APP_PLUS:
      c.AddNumbers(a, b);
      if (c.carry != 0) ReportRunError(bench, ErrorCode::PLUS_OVERFLOW, target);
      break;
    case StatementKind::APP_MINUS:
      // Only a non-zero subtrahend changes sign, so that 0 is never turned into -0 here.
      if (!b.IsZero()) b.bytes[0] = static_cast<std::uint8_t>(kNegative - b.bytes[0]);
      c.AddNumbers(a, b);
      if (c.carry != 0) ReportRunError(bench, ErrorCode::MINUS_OVERFLOW, target);
      break;
    case StatementKind::APP_AND:
      c.AndNumbers(a, b);
      break;
    case StatementKind::APP_OR:
      c.OrNumbers(a, b);
      break;
    case StatementKind::APP_SHL:
      c = Shift(a, b, true);
      break;
    case StatementKind::APP_SHR:
      c = Shift(a, b, false);
      break;
    default:
      return;
  }
  SetVariable(bench.variables, target, c.bytes, c.carry, c.shiftBit);
}

ConditionOutcome EvaluateCondition(const VariableTable& variables, std::string_view text) {
  const StatementKind kind = ClassifyLine(text);
  if (!IsConditionKind(kind)) return ConditionOutcome::kNone;
  const char separator = ConditionSeparator(kind);
  std::string_view left = text;
  std::string_view right = text;
  SplitAt(left, right, std::string_view(&separator, 1));
  const int r = ReadOperand(variables, left).CompareNumbers(ReadOperand(variables, right));
  const bool holds = (kind == StatementKind::CND_MORE && r == 1) ||
                     (kind == StatementKind::CND_LESS && r == -1) ||
                     (kind == StatementKind::CND_EQUAL && r == 0);
  return holds ? ConditionOutcome::kThen : ConditionOutcome::kElse;
}

}  // namespace korvane
