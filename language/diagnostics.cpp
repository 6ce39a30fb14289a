// SPDX-License-Identifier: MIT
#include "language/diagnostics.h"

#include "language/text_helpers.h"

namespace korvane {
namespace {

// The most digits a number of an error line has: a line index below 32767.
constexpr std::size_t kMostDigits = 5;

// Takes `prefix` off the front of `text`; false (text unchanged) when it is not there.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
  // The text is cut only on a match, so a caller can try one form and, when it fails, another from
  // the same place.
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Takes a number written by the two-digit rule (a leading 0 below 10, none above) off the
// front of `text`; nullopt (text unchanged) for any other text ("5", "012", "1a", "").
std::optional<int> TakeNumber(std::string_view& text) {
  std::size_t length = 0;
  // Counts up to one digit more than allowed, so that "123456" reaches length 6 and is refused
  // below, not read as 12345 with a 6 left over.
  while (length < text.size() && length <= kMostDigits && text[length] >= '0' &&
         text[length] <= '9') {
    ++length;
  }
  // "05" and "00" pass, as does "10"; a leading 0 is allowed only when there are exactly two
  // digits.
  if (length < 2 || length > kMostDigits || (length > 2 && text[0] == '0')) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < length; ++i) value = value * 10 + (text[i] - '0');
  text.remove_prefix(length);
  return value;
}

// The position in the list is the error code, so the order must follow the enumerators of
// ErrorCode. A new code needs its name here and a higher `kLastErrorCode`.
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
  // The check comes before the cast, which would turn a negative code into a huge index.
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
  state.errorLine = kNoLine;
}

void RaiseError(DiagnosticState& state, std::uint8_t flag, ErrorCode code,
                std::string_view variable, std::int16_t line) {
  // The sticky flag is only ever set here, so a later raise with another flag value does not take
  // back an earlier fault.
  if (flag == 1) state.errorSeen = 1;
  state.errorPending = flag;
  state.errorCode = code;
  state.errorVariable = std::string(variable);
  state.errorLine = line;
}

std::string FormatErrorLine(const DiagnosticState& state, std::string_view fallback) {
  if (state.errorPending != 1) return std::string(fallback);
  const int code = static_cast<int>(state.errorCode);
  std::string text = WithLineNumber("ERROR#", code) + ":";
  // The line takes one of three forms: 5 gives " LINE#05", `kNoLine` gives " LINE#__", and
  // anything lower leaves the part out, which ParseErrorLine reports as `kLineNotWritten`.
  if (state.errorLine > kNoLine) text += WithLineNumber(" LINE#", state.errorLine);
  if (state.errorLine == kNoLine) text += " LINE#__";
  text += " VARIABLE:";
  text += state.errorVariable.empty() ? std::string("_") : state.errorVariable;
  text += " DESCRIPTION:";
  // The name comes from the record, not from the constant table, so it is empty until
  // LoadErrorNames has run. A code outside the table leaves the description empty too.
  if (code >= 0 && code <= kLastErrorCode) text += state.errorNames[static_cast<std::size_t>(code)];
  return text;
}

// `line` is a view passed by value and is eaten from the front, part by part, so the checks must
// follow the order in which FormatErrorLine writes the parts.
std::optional<ErrorLineFields> ParseErrorLine(std::string_view line) {
  constexpr std::string_view kDescription = " DESCRIPTION:";
  ErrorLineFields fields;
  if (!TakePrefix(line, "ERROR#")) return std::nullopt;
  const std::optional<int> code = TakeNumber(line);
  if (!code || !TakePrefix(line, ":")) return std::nullopt;
  fields.code = *code;
  // Stands unless a LINE# part follows; that part may be missing, but once begun it must hold "__"
  // or a valid number, or the whole line is refused.
  fields.line = kLineNotWritten;
  if (TakePrefix(line, " LINE#")) {
    const std::optional<int> number = TakePrefix(line, "__") ? kNoLine : TakeNumber(line);
    if (!number) return std::nullopt;
    fields.line = *number;
  }
  if (!TakePrefix(line, " VARIABLE:")) return std::nullopt;
  // The first occurrence ends the variable, so the variable's text cannot contain this marker,
  // while the name after it may hold any text.
  const std::size_t description = line.find(kDescription);
  if (description == std::string_view::npos) return std::nullopt;
  const std::string_view variable = line.substr(0, description);
  // Undoes the placeholder: "_" stands for no variable, so the field stays empty.
  if (variable != "_") fields.variable = std::string(variable);
  // The name is taken as written and is not compared with the one belonging to the code.
  fields.name = std::string(line.substr(description + kDescription.size()));
  return fields;
}

}  // namespace korvane
