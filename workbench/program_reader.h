#pragma once

#include <string>
#include <vector>

#include "language/statement_kind.h"
#include "workbench/window_operations.h"

namespace korvane {

// One program line as every pass takes it: the normalised text and its kind.
struct ProgramLine {
  std::string text;
  StatementKind kind = StatementKind::UNKNOWN_STRING;
};

// Reads line `index` of InMemo: NormalizeLine of GetProgramLine, then ClassifyLine.
ProgramLine ReadProgramLine(const WindowOperations& window, int index);

// Reads every line of InMemo once, for a pass that walks the text several times while it
// cannot change (the text is not edited while a command runs).
std::vector<ProgramLine> ReadWholeProgram(const WindowOperations& window);

}  // namespace korvane
