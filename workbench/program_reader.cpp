/*
 * Turns the window's program text into normalised, classified lines for the passes that walk it.
 * One path copies: the raw line goes into a buffer, is normalised into the line's own string and
 * then classified, so the result stands on its own. The other path hands out views, which point
 * into the caller's storage or into memory held elsewhere and last only as long as that does.
 */
#include "workbench/program_reader.h"

#include "language/line_classifier.h"

namespace korvane {

namespace {

// Reads line `index` into `line` through the raw text buffer `raw`, whose room is reused.
void ReadInto(const WindowOperations& window, int index, std::string& raw, ProgramLine& line) {
  window.GetProgramLineInto(index, raw);
  NormalizeLineInto(raw, line.text);
  line.kind = ClassifyLine(line.text);
}

}  // namespace

std::string_view ReadNormalizedLine(const WindowOperations& window, int index, int count,
                                    std::string& buffer, std::string& storage) {
  return NormalizeLineView(window.GetProgramLineView(index, buffer), index + 1 < count, storage);
}

ProgramLine ReadProgramLine(const WindowOperations& window, int index) {
  ProgramLine line;
  std::string raw;
  ReadInto(window, index, raw, line);
  return line;
}

std::vector<ProgramLine> ReadWholeProgram(const WindowOperations& window) {
  const int count = window.GetProgramLineCount();
  std::vector<ProgramLine> lines;
  lines.reserve(static_cast<std::size_t>(count));
  std::string raw;
  for (int i = 0; i < count; ++i) ReadInto(window, i, raw, lines.emplace_back());
  return lines;
}

std::vector<LineView> ViewsOf(const std::vector<ProgramLine>& lines) {
  std::vector<LineView> views;
  views.reserve(lines.size());
  // The views point into the strings of `lines`, which must outlive them and stay unchanged.
  for (const ProgramLine& line : lines) views.push_back({line.text, line.kind});
  return views;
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
    // The storage is a deque because adding to its end leaves the earlier strings where they are;
    // a short string in a growing vector would move and leave its view dangling.
    if (inside(buffer) || inside(normalised)) text = storage.emplace_back(text);
    lines.push_back({text, ClassifyLine(text)});
  }
  return lines;
}

}  // namespace korvane
