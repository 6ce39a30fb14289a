#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The most characters GetProgramLine returns for one editor line, its break included.
inline constexpr std::size_t kMaxProgramLineRead = 255;

// What GetProgramLine gives for the editor line `line` (held without its break): the line
// with CR LF after it when `followed` by another line, the whole cut to its first 255
// characters, so a line of 254 keeps only the CR of its break.
std::string ProgramLineAsRead(std::string_view line, bool followed);

// The editor lines that SetProgramText makes of `text`: each LF, with or without a CR just
// before it, ends a line; any other CR stays in its line. Never empty: "" is one empty line.
std::vector<std::string> SplitIntoEditorLines(std::string_view text);

}  // namespace korvane
