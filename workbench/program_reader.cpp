#include "workbench/program_reader.h"

#include "language/line_classifier.h"

namespace korvane {

ProgramLine ReadProgramLine(const WindowOperations& window, int index) {
  ProgramLine line;
  line.text = NormalizeLine(window.GetProgramLine(index));
  line.kind = ClassifyLine(line.text);
  return line;
}

std::vector<ProgramLine> ReadWholeProgram(const WindowOperations& window) {
  const int count = window.GetProgramLineCount();
  std::vector<ProgramLine> lines;
  lines.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) lines.push_back(ReadProgramLine(window, i));
  return lines;
}

}  // namespace korvane
