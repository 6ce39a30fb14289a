// SPDX-License-Identifier: MIT
#include "window/memory_panes.h"

#include <utility>

#include "window/editor_lines.h"

namespace korvane {

// Backs the windows' editor text and Watch grid, checking indexes so that a read outside gives an
// empty text or 0 and a write there is dropped. After construction the lines change only through
// SetText and SetLines, which move revision_ with them.
std::string_view EditorLineStore::Line(int index) const {
  if (index < 0 || index >= Count()) return {};
  return lines_[static_cast<std::size_t>(index)];
}

void EditorLineStore::SetText(std::string_view text) {
  lines_ = SplitIntoEditorLines(text);
  ++revision_;
}

void EditorLineStore::SetLines(std::vector<std::string> lines) {
  // Compared before the move, since `lines` holds nothing dependable afterwards.
  if (lines == lines_) return;
  lines_ = std::move(lines);
  ++revision_;
}

void WatchCellStore::SetCell(std::int32_t row, std::int32_t column, std::string_view text) {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].assign(text);
}

void WatchCellStore::SetColumnWidth(std::int32_t column, std::int32_t twips) {
  if (column < 0 || column >= kColumns) return;
  widths_[static_cast<std::size_t>(column)] = twips;
}

const std::string& WatchCellStore::Cell(int row, int column) const {
  // Static, so the reference returned for a cell outside the grid stays valid after the call.
  static const std::string kEmpty;
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return kEmpty;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

std::int32_t WatchCellStore::ColumnWidth(int column) const {
  if (column < 0 || column >= kColumns) return 0;
  return widths_[static_cast<std::size_t>(column)];
}

}  // namespace korvane
