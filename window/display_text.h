// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts the windows derive from what the core writes, for display only: none of them
// is written back into the log, the program or the Watch.
namespace korvane {

// Columns between two tab stops of OutputMemo: eight characters, as a list box's default
// tab stops fall every eight average characters of its font.
inline constexpr int kLogTabWidth = 8;

// `line` with each tab replaced by the blanks that reach the next tab stop (every
// `tabWidth` columns); a `tabWidth` below 1 leaves the line as it is.
std::string ExpandTabs(std::string_view line, int tabWidth);

// The code of an error line of the log ("ERROR#06: LINE#__ ..." gives 6), whether it names a
// line or not; nullopt for any other log line.
std::optional<int> CodeOfErrorLine(std::string_view logLine);

// The value of a Watch value cell ("3333.0000.0000.0000.0000.0011.") in decimal ("-5"); a
// negative zero shows as "-0". nullopt for a text that is not six dot-ended groups of four
// base-4 digits with a sign group of 0000 or 3333.
std::optional<std::string> WatchValueInDecimal(std::string_view cell);

}  // namespace korvane
