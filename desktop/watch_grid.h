// SPDX-License-Identifier: MIT
#pragma once

#include <QTableWidget>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "language/letters.h"

namespace korvane::desktop {

// The Watch grid: 27 rows of two columns, row 0 the fixed header (shown as the column
// headers), rows 1 to 26 the cells, no fixed column. Cells change only through SetCell; the
// window adds decorations that are not cell text, as the core tells it: each value cell's
// tooltip gives the value in decimal, and values that changed in the latest Execute press are
// highlighted.
class WatchGrid final : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kRows = 1 + static_cast<int>(kLetterCount);  // a header, a letter each
  static constexpr int kColumns = 2;

  explicit WatchGrid(QWidget* parent = nullptr);

  // Replaces the text of cell (`row`, `column`); row 0 is the header, which shows the core's
  // captions in the window's language. Outside the grid: ignored.
  void SetCell(std::int32_t row, std::int32_t column, std::string_view bytes);

  // Gives the value cell of `row` the tooltip "Decimal: VALUE" for `decimal`, or none for "".
  // Outside rows 1..26: ignored.
  void SetDecimalTip(int row, std::string_view decimal);

  // The bytes of cell (`row`, `column`), as the core wrote them (a header's too); empty outside
  // the grid.
  std::string Cell(int row, int column) const;

  // Sets the width of `column` in twips at 100% zoom (a zoom scales it). Outside the grid:
  // ignored.
  void SetColumnWidthTwips(std::int32_t column, std::int32_t twips);

  // Highlights rows `rows` (of 1..26), and clears the highlight of every other row.
  void HighlightRows(const std::vector<int>& rows);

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
  // The decimal value of each row's value cell, as the core gave it; "" for none.
  std::array<QString, kRows> decimals_{};
};

}  // namespace korvane::desktop
