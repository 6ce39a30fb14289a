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

}  // namespace korvane
