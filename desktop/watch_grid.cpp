// SPDX-License-Identifier: MIT
#include "desktop/watch_grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "desktop/core_words.h"
#include "desktop/dialog_units.h"
#include "desktop/fonts.h"
#include "desktop/latin1.h"
#include "desktop/themes.h"

namespace korvane::desktop {
namespace {

// The characters of a shown value: six groups of four digits, each ended by a dot.
constexpr int kValueCharacters = 30;
// The characters of a name cell: three blanks and the letter.
constexpr int kNameCharacters = 4;
// The decimal column: its index, and the characters of its widest value ("-1099511627775").
constexpr int kDecimalColumn = WatchGrid::kColumns;
constexpr int kDecimalCharacters = 14;
// The bytes the core wrote into a header cell, which shows them in the window's language.
constexpr int kHeaderBytesRole = Qt::UserRole + 1;

}  // namespace

WatchGrid::WatchGrid(QWidget* parent) : QTableWidget(kRows - 1, kColumns, parent) {
  setFont(FixedPitchFont(QString::fromLatin1(kCourierFamily), kWatchFontPoints));
  verticalHeader()->hide();
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab goes on to the next pane instead of from cell to cell.
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::NoSelection);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setCornerButtonEnabled(false);
  for (int column = 0; column < kColumns; ++column) {
    // Every cell gets its item here, so ItemAt gives null only outside the grid; the highlight
    // methods rely on this and use its result unchecked.
    setHorizontalHeaderItem(column, new QTableWidgetItem());
    for (int row = 1; row < kRows; ++row) {
      auto* item = new QTableWidgetItem();
      item->setFlags(Qt::ItemIsEnabled);
      setItem(row - 1, column, item);
    }
  }
  SetZoom(100);
}

QTableWidgetItem* WatchGrid::ItemAt(int row, int column) const {
  if (row < 0 || row >= kRows || column < 0 || column >= columnCount()) return nullptr;
  return row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
}

void WatchGrid::SetCell(std::int32_t row, std::int32_t column, std::string_view bytes) {
  QTableWidgetItem* cell = ItemAt(row, column);
  if (cell == nullptr) return;
  if (row == 0) {
    // The header shows its caption in the window's language and keeps the core's bytes.
    cell->setData(kHeaderBytesRole, FromBytes(bytes));
    cell->setText(CoreWords::WatchHeader(bytes).value_or(FromBytes(bytes)));
    return;
  }
  cell->setText(FromBytes(bytes));
}

void WatchGrid::SetDecimalTip(int row, std::string_view decimal) {
  if (row < 1 || row >= kRows) return;
  QTableWidgetItem* cell = ItemAt(row, 1);
  if (cell == nullptr) return;
  decimals_[static_cast<std::size_t>(row)] = FromBytes(decimal);
  cell->setToolTip(decimal.empty() ? QString() : tr("Decimal: %1").arg(FromBytes(decimal)));
  if (ShowsDecimalColumn()) FillDecimalCell(row);
}

void WatchGrid::FillDecimalCell(int row) {
  ItemAt(row, kDecimalColumn)->setText(decimals_[static_cast<std::size_t>(row)]);
}

void WatchGrid::ShowDecimalColumn(bool show) {
  if (show == ShowsDecimalColumn()) return;
  if (!show) {
    setColumnCount(kColumns);
    ApplyColumnWidths();
    return;
  }
  setColumnCount(kColumns + 1);
  setHorizontalHeaderItem(kDecimalColumn, new QTableWidgetItem(tr("Decimal")));
  for (int row = 1; row < kRows; ++row) {
    auto* item = new QTableWidgetItem();
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(ItemAt(row, 1)->background());
    setItem(row - 1, kDecimalColumn, item);
    FillDecimalCell(row);
  }
  ApplyColumnWidths();
}

std::string WatchGrid::Cell(int row, int column) const {
  QTableWidgetItem* cell = ItemAt(row, column);
  if (cell == nullptr) return {};
  return ToBytes(row == 0 ? cell->data(kHeaderBytesRole).toString() : cell->text());
}

void WatchGrid::SetColumnWidthTwips(std::int32_t column, std::int32_t twips) {
  if (column < 0 || column >= kColumns) return;
  // The unscaled width is kept, so repeated zooming does not add up rounding errors.
  twips_[static_cast<std::size_t>(column)] = twips;
  ApplyColumnWidths();
}

// Measured with the current font, so the result changes with the zoom. With digits 8 pixels wide
// and a focus frame margin of 2, it is 30 * 8 + 2 * 3 + 1 = 247.
int WatchGrid::ValueCellNeeds() const {
  // A cell's text keeps a margin on each side, and the grid line takes a pixel of the column.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  constexpr int kGridLine = 1;
  return fontMetrics().horizontalAdvance(QString(kValueCharacters, QLatin1Char('0'))) + 2 * margin +
         kGridLine;
}

void WatchGrid::ApplyColumnWidths() {
  std::array<int, kColumns> widths{};
  for (std::size_t column = 0; column < widths.size(); ++column) {
    widths[column] = MulDivRounded(TwipsToPixels(twips_[column], logicalDpiX()), zoomPercent_, 100);
  }
  if (twips_[1] > 0) {
    widths[1] = std::max(widths[1], ValueCellNeeds());
    // The room beside the vertical scroll bar, which 26 rows need at every size.
    const int room = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    const int nameNeeds =
        fontMetrics().horizontalAdvance(QString(kNameCharacters, QLatin1Char('0')));
    if (widths[0] + widths[1] > room) widths[0] = std::max(nameNeeds, room - widths[1]);
  }
  for (int column = 0; column < kColumns; ++column) {
    setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
  }
  // The decimal column beside them, which the grid scrolls to sideways.
  if (ShowsDecimalColumn()) {
    setColumnWidth(
        kDecimalColumn,
        fontMetrics().horizontalAdvance(QString(kDecimalCharacters, QLatin1Char('0'))) +
            ValueCellNeeds() -
            fontMetrics().horizontalAdvance(QString(kValueCharacters, QLatin1Char('0'))));
  }
}

void WatchGrid::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  ApplyColumnWidths();
}

void WatchGrid::ShowFirstChange() {
  for (int row = 1; row < kRows; ++row) {
    if (IsHighlighted(row)) {
      scrollToItem(ItemAt(row, 0), QAbstractItemView::EnsureVisible);
      return;
    }
  }
}

void WatchGrid::HighlightRows(const std::vector<int>& rows) {
  for (int row = 1; row < kRows; ++row) {
    const bool changed = std::find(rows.begin(), rows.end(), row) != rows.end();
    MarkRow(row, changed);
  }
}

void WatchGrid::MarkRow(int row, bool changed) {
  const Theme& theme = ActiveTheme();
  for (int column = 0; column < columnCount(); ++column) {
    QTableWidgetItem* cell = ItemAt(row, column);
    if (cell == nullptr) continue;
    cell->setBackground(changed ? QBrush(theme.changedRow) : QBrush());
    cell->setForeground(changed ? QBrush(theme.changedRowText) : QBrush());
  }
}

void WatchGrid::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() != QEvent::PaletteChange) return;
  // Another theme: the marked rows take its colours.
  for (int row = 1; row < kRows; ++row) {
    if (IsHighlighted(row)) MarkRow(row, true);
  }
}

bool WatchGrid::IsHighlighted(int row) const {
  QTableWidgetItem* cell = ItemAt(row, 1);
  // The value cell is enough to test, as both highlight methods paint whole rows and clear with an
  // empty QBrush, whose style is NoBrush.
  return cell != nullptr && row > 0 && cell->background().style() != Qt::NoBrush;
}

void WatchGrid::SetZoom(int percent) {
  zoomPercent_ = percent;
  QFont cellFont = font();
  // Scaled from the fixed base size, not from the current font, so successive zooms do not
  // multiply.
  cellFont.setPointSizeF(kWatchFontPoints * percent / 100);
  setFont(cellFont);
  horizontalHeader()->setFont(cellFont);
  const int rowHeight = QFontMetrics(cellFont).height() + 4;
  verticalHeader()->setMinimumSectionSize(rowHeight);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  // Comes after setFont, because the widths are measured with the new font.
  ApplyColumnWidths();
}

}  // namespace korvane::desktop
