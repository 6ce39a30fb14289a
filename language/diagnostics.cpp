// SPDX-License-Identifier: MIT
#include "language/diagnostics.h"

#include "language/text_helpers.h"

namespace korvane {
namespace {

constexpr std::array<std::string_view, kLastErrorCode + 1> kErrorNames = {
    "",
    "DOUBLE_VAR",
    "DOUBLE_BEGIN",
    "DOUBLE_END",
    "VAR_EXPECTED",
    "BEGIN_EXPECTED",
    "END_EXPECTED",
    "VAR_POSITION",
    "BEGIN_POSITION",
    "END_POSITION",
    "DOUBLE_IF",
    "DOUBLE_THEN",
    "THEN_POSITION",
    "ELSE_POSITION",
    "THEN_EXPECTED",
    "ELSE_EXPECTED",
    "UNKNOWN_STRING",
    "APPROPRIATION_EXPECTED_AFTER_THEN",
    "APPROPRIATION_EXPECTED_AFTER_ELSE",
    "CONDITION_EXPECTED_AFTER_IF",
    "END_STRAIGHT_AFTER_ELSE",
    "SEMICOLON_BEFORE_THEN_OR_ELSE",
    "SEMICOLON_EXPECTED",
    "SEMICOLON_AFTER_REGWORD",
    "REDECLARED_VARIABLE",
    "UNDECLARED_VARIABLE",
    "UNREFERENCED_VARIABLE",
    "PLUS_OVERFLOW",
    "MINUS_OVERFLOW",
    "WRONG_INPUT",
    "OPTIMIZATION_ERROR",
};

}  // namespace

std::string_view ErrorName(int code) {
  if (code < 1 || code > kLastErrorCode) return {};
  return kErrorNames[static_cast<std::size_t>(code)];
}

void LoadErrorNames(DiagnosticState& state) {
  for (int code = 1; code <= kLastErrorCode; ++code) {
    state.errorNames[static_cast<std::size_t>(code)] = std::string(ErrorName(code));
  }
}

void ResetDiagnostics(DiagnosticState& state) {
  state.errorSeen = 0;
  ClearError(state);
}

void ClearError(DiagnosticState& state) {
  state.errorPending = 0;
  state.errorCode = ErrorCode{0};
  state.errorVariable.clear();
  state.errorLine = -1;
}

void RaiseError(DiagnosticState& state, std::uint8_t flag, ErrorCode code,
                std::string_view variable, std::int16_t line) {
  if (flag == 1) state.errorSeen = 1;
  state.errorPending = flag;
  state.errorCode = code;
  state.errorVariable = std::string(variable);
  state.errorLine = line;
}

std::string FormatErrorLine(const DiagnosticState& state, std::string_view fallback) {
  if (state.errorPending != 1) return std::string(fallback);
  const int code = static_cast<int>(state.errorCode);
  std::string text = WithLineNumber("ERROR#0", "ERROR#", code) + ":";
  if (state.errorLine > -1) text += WithLineNumber(" LINE#0", " LINE#", state.errorLine);
  if (state.errorLine == -1) text += " LINE#__";
  text += " VARIABLE:";
  text += state.errorVariable.empty() ? std::string("_") : state.errorVariable;
  text += " DESCRIPTION:";
  if (code >= 0 && code <= kLastErrorCode) text += state.errorNames[static_cast<std::size_t>(code)];
  return text;
}

}  // namespace korvane
