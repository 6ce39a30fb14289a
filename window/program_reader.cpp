#include "window/program_reader.h"

#include "language/line_classifier.h"

namespace korvane {

std::string_view ReadNormalizedLine(const WindowOperations& window, int index, int count,
                                    std::string& buffer, std::string& storage) {
  return NormalizeLineView(window.GetProgramLineView(index, buffer), index + 1 < count, storage);
}

ProgramLine ReadProgramLine(const WindowOperations& window, int index) {
  std::string buffer;
  std::string storage;
  const std::string_view text =
      ReadNormalizedLine(window, index, window.GetProgramLineCount(), buffer, storage);
  return {std::string(text), ClassifyLine(text)};
}

std::vector<LineView> ViewsOf(const std::vector<ProgramLine>& lines) {
  std::vector<LineView> views;
  views.reserve(lines.size());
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
    if (inside(buffer) || inside(normalised)) text = storage.emplace_back(text);
    lines.push_back({text, ClassifyLine(text)});
  }
  return lines;
}

std::vector<ProgramLine> ReadWholeProgram(const WindowOperations& window) {
  std::deque<std::string> kept;
  const std::vector<LineView> views = ReadWholeProgramViews(window, kept);
  std::vector<ProgramLine> lines;
  lines.reserve(views.size());
  for (const LineView& view : views) lines.push_back({std::string(view.text), view.kind});
  return lines;
}

}  // namespace korvane
