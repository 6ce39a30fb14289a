// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The editor lines that SetProgramText makes of `text`: each LF, with or without a CR just
// before it, ends a line; any other CR stays in its line. Never empty: "" is one empty line.
std::vector<std::string> SplitIntoEditorLines(std::string_view text);

}  // namespace korvane
