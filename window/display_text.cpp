// SPDX-License-Identifier: MIT
#include "window/display_text.h"

#include "language/diagnostics.h"
#include "language/quaternary_number.h"

namespace korvane {

// Turns log lines and Watch cells into texts for display, leaving the parsing to the language
// helpers and passing on a failed parse as nullopt.
std::string ExpandTabs(std::string_view line, int tabWidth) {
  if (tabWidth < 1) return std::string(line);
  std::string result;
  result.reserve(line.size());
  for (const char c : line) {
    if (c != '\t') {
      result.push_back(c);
      continue;
    }
    const std::size_t width = static_cast<std::size_t>(tabWidth);
    // The blanks are counted from the expanded text: with stops every 8, a tab after 3 bytes adds
    // 5 and one after 8 adds 8.
    result.append(width - result.size() % width, ' ');
  }
  return result;
}

std::optional<int> CodeOfErrorLine(std::string_view logLine) {
  const std::optional<ErrorLineFields> fields = ParseErrorLine(logLine);
  if (!fields) return std::nullopt;
  return fields->code;
}

std::optional<std::string> WatchValueInDecimal(std::string_view cell) {
  const std::optional<NumberBytes> bytes = ParseDisplayForm(cell);
  if (!bytes) return std::nullopt;
  return DecimalText(*bytes);
}

}  // namespace korvane
