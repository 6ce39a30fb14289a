// SPDX-License-Identifier: MIT
// Exact forms of the log lines the fuzz targets look at, parsed strictly: a line that is off by
// one character is no line of the form.
#pragma once

#include <optional>
#include <string_view>

#include "language/diagnostics.h"

namespace korvane::fuzz {

// The parts of one error line "ERROR#NN: LINE#NN VARIABLE:x DESCRIPTION:NAME".
struct ErrorLineParts {
  int code = 0;
  int line = -1;      // -1 for "LINE#__"
  char variable = 0;  // '_' for none
};

// The number printed in `digits` by the two-digit rule (a leading 0 below 10, nothing cut
// above 99); nullopt for any other text ("5", "012", "1a", "").
inline std::optional<int> ParseLineNumber(std::string_view digits) {
  if (digits.size() < 2 || digits.size() > 6) return std::nullopt;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  if (digits.size() > 2 && digits[0] == '0') return std::nullopt;
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// `text` as an error line of the exact format with a known code and its own name, a variable
// that is one letter a..z or '_'; nullopt when any part is off.
inline std::optional<ErrorLineParts> ParseErrorLine(std::string_view text) {
  constexpr std::string_view kHead = "ERROR#";
  constexpr std::string_view kLine = ": LINE#";
  constexpr std::string_view kVariable = " VARIABLE:";
  constexpr std::string_view kDescription = " DESCRIPTION:";
  if (!text.starts_with(kHead)) return std::nullopt;
  text.remove_prefix(kHead.size());
  const std::size_t lineAt = text.find(kLine);
  if (lineAt == std::string_view::npos) return std::nullopt;
  const std::optional<int> code = ParseLineNumber(text.substr(0, lineAt));
  if (!code || ErrorName(*code).empty()) return std::nullopt;
  text.remove_prefix(lineAt + kLine.size());

  ErrorLineParts parts;
  parts.code = *code;
  const std::size_t variableAt = text.find(kVariable);
  if (variableAt == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, variableAt);
  if (line != "__") {
    const std::optional<int> number = ParseLineNumber(line);
    if (!number) return std::nullopt;
    parts.line = *number;
  }
  text.remove_prefix(variableAt + kVariable.size());

  if (text.empty()) return std::nullopt;
  parts.variable = text.front();
  if (parts.variable != '_' && (parts.variable < 'a' || parts.variable > 'z')) return std::nullopt;
  text.remove_prefix(1);
  if (!text.starts_with(kDescription)) return std::nullopt;
  text.remove_prefix(kDescription.size());
  if (text != ErrorName(parts.code)) return std::nullopt;
  return parts;
}

}  // namespace korvane::fuzz
