#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "language/statement_kind.h"
#include "window/window_operations.h"

namespace korvane {

// One program line as every pass takes it: the normalised text and its kind.
struct ProgramLine {
  std::string text;
  StatementKind kind = StatementKind::UNKNOWN_STRING;
};

// One program line seen without a copy: its normalised text and its kind.
struct LineView {
  std::string_view text;
  StatementKind kind = StatementKind::UNKNOWN_STRING;
};

// The views of `lines`, for a pass that takes views.
std::vector<LineView> ViewsOf(const std::vector<ProgramLine>& lines);

// Reads line `index` of InMemo: NormalizeLine of GetProgramLine, then ClassifyLine.
ProgramLine ReadProgramLine(const WindowOperations& window, int index);

// Line `index` of InMemo normalised as ReadProgramLine does, of `count` lines (what
// GetProgramLineCount gives), without copying a line that needs only its cut: a view of the
// window's own copy, of `buffer` (where the window writes the line) or of `storage` (where
// the normalised text is written when it differs). Valid while the text and both strings
// are left alone. Empty for an index outside the text.
std::string_view ReadNormalizedLine(const WindowOperations& window, int index, int count,
                                    std::string& buffer, std::string& storage);

// Every line of InMemo read once, normalised and classified, for a pass that walks the text
// several times while it cannot change (the text is not edited while a command runs): views
// of the window's own copy where it keeps the normalised text, else of a text kept in
// `storage`. Valid while the text and `storage` are left alone. Syntax Check and Optimize
// read the text this way.
std::vector<LineView> ReadWholeProgramViews(const WindowOperations& window,
                                            std::deque<std::string>& storage);

// The same lines as ReadWholeProgramViews, each with its own copy of its text.
std::vector<ProgramLine> ReadWholeProgram(const WindowOperations& window);

}  // namespace korvane
