// SPDX-License-Identifier: MIT
#include "window/program_reader.h"

#include "language/line_classifier.h"
#include "language/line_fast.h"

namespace korvane {

// Turns editor lines into the normalised views the passes work on. The window supplies the raw
// line, which is cut and normalised here, and reading the whole program then classifies each
// result and keeps a copy where needed.
std::string_view ReadNormalizedLine(const WindowOperations& window, int index, int count,
                                    std::string& buffer, std::string& storage) {
  const std::string_view line = window.GetProgramLineView(index, buffer);
  return NormalizeLineFast(line.substr(0, kMaxProgramLineRead), index + 1 < count, storage);
}

std::vector<LineView> ReadWholeProgramViews(const WindowOperations& window,
                                            std::deque<std::string>& storage) {
  const int count = window.GetProgramLineCount();
  std::vector<LineView> lines;
  lines.reserve(static_cast<std::size_t>(count));
  std::string buffer;
  std::string normalised;
  for (int i = 0; i < count; ++i) {
    std::string_view text = ReadNormalizedLine(window, i, count, buffer, normalised);
    // A text in one of the two strings is overwritten by the next line: it is kept.
    const auto inside = [&text](const std::string& s) {
      return !text.empty() && text.data() >= s.data() && text.data() < s.data() + s.size();
    };
    // The deque matters here: adding at its end moves no earlier string, so views already in
    // `lines` stay valid. A vector would move its strings as it grew.
    if (inside(buffer) || inside(normalised)) text = storage.emplace_back(text);
    lines.push_back({text, ClassifyLine(text)});
  }
  return lines;
}

}  // namespace korvane
