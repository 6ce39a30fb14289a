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

// `text` as an error line of the exact format with a known code and its own name, a LINE#
// part, and a variable that is one letter a..z or '_'; nullopt when any part is off.
inline std::optional<ErrorLineParts> ParseErrorLine(std::string_view text) {
  const std::optional<ErrorLineFields> fields = korvane::ParseErrorLine(text);
  if (!fields || ErrorName(fields->code).empty() || fields->name != ErrorName(fields->code)) {
    return std::nullopt;
  }
  if (fields->line < -1 || fields->variable.size() > 1) return std::nullopt;
  ErrorLineParts parts;
  parts.code = fields->code;
  parts.line = fields->line;
  parts.variable = fields->variable.empty() ? '_' : fields->variable.front();
  if (parts.variable != '_' && (parts.variable < 'a' || parts.variable > 'z')) return std::nullopt;
  return parts;
}

}  // namespace korvane::fuzz
