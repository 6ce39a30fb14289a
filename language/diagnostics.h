// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "language/limits.h"

namespace korvane {

// The number of a fault in the user's program. The enumerators are upper-case, unlike the
// other enumerations, because each one's name is the text the error lines show.
enum class ErrorCode : std::int16_t {
  DOUBLE_VAR = 1,
  DOUBLE_BEGIN = 2,
  DOUBLE_END = 3,
  VAR_EXPECTED = 4,
  BEGIN_EXPECTED = 5,
  END_EXPECTED = 6,
  VAR_POSITION = 7,
  BEGIN_POSITION = 8,
  END_POSITION = 9,
  DOUBLE_IF = 10,
  DOUBLE_THEN = 11,
  THEN_POSITION = 12,
  ELSE_POSITION = 13,
  THEN_EXPECTED = 14,
  ELSE_EXPECTED = 15,
  UNKNOWN_STRING = 16,
  APPROPRIATION_EXPECTED_AFTER_THEN = 17,
  APPROPRIATION_EXPECTED_AFTER_ELSE = 18,
  CONDITION_EXPECTED_AFTER_IF = 19,
  END_STRAIGHT_AFTER_ELSE = 20,
  SEMICOLON_BEFORE_THEN_OR_ELSE = 21,
  SEMICOLON_EXPECTED = 22,
  SEMICOLON_AFTER_REGWORD = 23,
  REDECLARED_VARIABLE = 24,
  UNDECLARED_VARIABLE = 25,
  UNREFERENCED_VARIABLE = 26,
  PLUS_OVERFLOW = 27,
  MINUS_OVERFLOW = 28,
  WRONG_INPUT = 29,
  OPTIMIZATION_ERROR = 30,
};

// The highest error code; errorNames has one slot more, slot 0 never being filled.
inline constexpr int kLastErrorCode = 30;

// The name of an error code as LoadErrorNames writes it, such as "DOUBLE_VAR"; empty for a
// number outside 1..30.
std::string_view ErrorName(int code);

// The record of one pending fault in the user's program, and the sticky flag that tells a
// pass whether any fault was raised since the last reset. A new record has no names loaded.
struct DiagnosticState {
  std::array<std::string, kLastErrorCode + 1> errorNames{};
  std::uint8_t errorSeen = 0;
  std::uint8_t errorPending = 0;
  ErrorCode errorCode{0};
  std::string errorVariable;
  std::int16_t errorLine = 0;
  std::int64_t errorLinesWritten = 0;  // the error lines the workbench has written, ever
};

// Fills errorNames[1..30] with the names of the error codes; slot 0 stays empty.
void LoadErrorNames(DiagnosticState& state);

// Forgets every fault, errorSeen included: no error pending, code 0, no variable, line -1.
void ResetDiagnostics(DiagnosticState& state);

// Forgets the pending fault after its line was written; errorSeen keeps its value.
void ClearError(DiagnosticState& state);

// Records a fault; a flag of 1 also sets errorSeen. A second raise before the line is
// written replaces the first.
void RaiseError(DiagnosticState& state, std::uint8_t flag, ErrorCode code,
                std::string_view variable, std::int16_t line);

// The error line of the pending fault, such as
// "ERROR#27: LINE#05 VARIABLE:a DESCRIPTION:PLUS_OVERFLOW"; `fallback` unchanged when no
// fault is pending.
std::string FormatErrorLine(const DiagnosticState& state, std::string_view fallback);

// The line of an error line written without any LINE# part.
inline constexpr int kLineNotWritten = -2;

// What one error line says, as FormatErrorLine wrote it: "ERROR#27: LINE#05 VARIABLE:a
// DESCRIPTION:PLUS_OVERFLOW" gives code 27, line 5, variable "a" and name "PLUS_OVERFLOW".
struct ErrorLineFields {
  int code = 0;
  int line = kNoLine;    // kNoLine for "LINE#__", kLineNotWritten for no LINE# part
  std::string variable;  // empty for "VARIABLE:_"
  std::string name;      // the description, empty when no names were loaded
};

// Reads a log line as an error line of exactly FormatErrorLine's form (numbers by the
// two-digit rule); nullopt for any other line, a "MESSAGE: " line among them.
std::optional<ErrorLineFields> ParseErrorLine(std::string_view line);

}  // namespace korvane
