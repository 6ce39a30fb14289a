// SPDX-License-Identifier: MIT
#pragma once

#include <QTableWidget>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "language/letters.h"

namespace korvane::desktop {

// The Watch grid: 27 rows of two columns, row 0 the fixed header (shown as the column
// headers), rows 1 to 26 the cells, no fixed column. Cells change only through SetCell; the
// window adds decorations that are not cell text: each value cell's tooltip gives the value in
// decimal, and values that changed in the latest Execute press are highlighted.
class WatchGrid final : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kRows = 1 + static_cast<int>(kLetterCount);  // a header, a letter each
  static constexpr int kColumns = 2;

  explicit WatchGrid(QWidget* parent = nullptr);

  // Replaces the text of cell (`row`, `column`); row 0 is the header. Outside the grid: ignored.
  void SetCell(std::int32_t row, std::int32_t column, std::string_view bytes);

  // The bytes of cell (`row`, `column`); empty outside the grid.
  std::string Cell(int row, int column) const;

  // Sets the width of `column` in twips at 100% zoom (a zoom scales it). Outside the grid:
  // ignored.
  void SetColumnWidthTwips(std::int32_t column, std::int32_t twips);

  // The value shown for each variable name, to compare after a press.
  using Snapshot = std::map<std::string, std::string>;
  Snapshot TakeSnapshot() const;

  // Highlights the value cells whose variable is new or holds another value than in `before`,
  // and clears the highlight of every other row.
  void HighlightChangesSince(const Snapshot& before);

  // Highlights the rows of the letters in `letters` (bit k for letter k, 1 for 'a'), and
  // clears the highlight of every other row.
  void HighlightLetters(std::uint32_t letters);

  // True when the value cell of `row` is highlighted as changed.
  bool IsHighlighted(int row) const;

  // Scales the cell font and the column widths to `percent` of their size at 100%. Whatever
  // the rounding of the font, the value column stays wide enough for a whole value and both
  // columns stay within the grid's width, the name column giving way first.
  void SetZoom(int percent);

  // The width in pixels a whole value needs in its cell: 30 characters and the cell margins.
  int ValueCellNeeds() const;

  // Scrolls the first highlighted row into view; nothing when no row is highlighted.
  void ShowFirstChange();

  // Adds (true) or removes (false) a third column, "Decimal", that shows each value cell's
  // value in decimal; without it the grid has its two columns only.
  void ShowDecimalColumn(bool show);
  bool ShowsDecimalColumn() const { return columnCount() > kColumns; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QTableWidgetItem* ItemAt(int row, int column) const;
  // Marks row `row` as changed in the active theme's colours, or clears its mark.
  void MarkRow(int row, bool changed);
  void ApplyColumnWidths();
  // Writes the decimal cell of `row` from its value cell.
  void FillDecimalCell(int row);

  std::array<std::int32_t, kColumns> twips_{};
  int zoomPercent_ = 100;
};

}  // namespace korvane::desktop
