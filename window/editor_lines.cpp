// SPDX-License-Identifier: MIT
#include "window/editor_lines.h"

#include <algorithm>

namespace korvane {

// Cuts the text at each LF in one pass, with room reserved for one line more than there are LFs.
std::vector<std::string> SplitIntoEditorLines(std::string_view text) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  while (true) {
    const std::size_t lf = text.find('\n', start);
    std::string_view line = text.substr(start, lf == std::string_view::npos ? lf : lf - start);
    // Only a CR before an LF goes: "a\r\nb\r" gives "a" and "b\r".
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    lines.emplace_back(line);
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return lines;
}

}  // namespace korvane
