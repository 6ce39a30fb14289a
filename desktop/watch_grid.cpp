#include "desktop/watch_grid.h"

#include <QHeaderView>

#include "desktop/dialog_units.h"
#include "window/display_text.h"
#include "desktop/fonts.h"
#include "desktop/latin1.h"

namespace korvane::desktop {
namespace {

const QColor kChangedColour(0xff, 0xe0, 0x8a);

}  // namespace

WatchGrid::WatchGrid(QWidget* parent)
    : QTableWidget(kRows - 1, kColumns, parent),
      basePoints_(kWatchFontPoints),
      points_(kWatchFontPoints) {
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
    setHorizontalHeaderItem(column, new QTableWidgetItem());
    for (int row = 1; row < kRows; ++row) {
      auto* item = new QTableWidgetItem();
      item->setFlags(Qt::ItemIsEnabled);
      setItem(row - 1, column, item);
    }
  }
  SetFontPoints(kWatchFontPoints);
}

QTableWidgetItem* WatchGrid::ItemAt(int row, int column) const {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return nullptr;
  return row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
}

void WatchGrid::SetCell(std::int32_t row, std::int32_t column, std::string_view bytes) {
  QTableWidgetItem* cell = ItemAt(row, column);
  if (cell == nullptr) return;
  cell->setText(FromBytes(bytes));
  if (row > 0 && column == 1) {
    const std::optional<std::string> decimal = WatchValueInDecimal(bytes);
    cell->setToolTip(decimal ? QStringLiteral("Decimal: %1").arg(QString::fromStdString(*decimal))
                             : QString());
  }
}

std::string WatchGrid::Cell(int row, int column) const {
  QTableWidgetItem* cell = ItemAt(row, column);
  return cell == nullptr ? std::string() : ToBytes(cell->text());
}

void WatchGrid::SetColumnWidthTwips(std::int32_t column, std::int32_t twips) {
  if (column < 0 || column >= kColumns) return;
  twips_[static_cast<std::size_t>(column)] = twips;
  ApplyColumnWidths();
}

void WatchGrid::ApplyColumnWidths() {
  for (int column = 0; column < kColumns; ++column) {
    const int pixels = TwipsToPixels(twips_[static_cast<std::size_t>(column)], logicalDpiX());
    setColumnWidth(column, qRound(pixels * points_ / basePoints_));
  }
}

WatchGrid::Snapshot WatchGrid::TakeSnapshot() const {
  Snapshot values;
  for (int row = 1; row < kRows; ++row) {
    const std::string name = Cell(row, 0);
    if (!name.empty()) values[name] = Cell(row, 1);
  }
  return values;
}

void WatchGrid::HighlightChangesSince(const Snapshot& before) {
  for (int row = 1; row < kRows; ++row) {
    const std::string name = Cell(row, 0);
    const auto old = before.find(name);
    const bool changed = !name.empty() && (old == before.end() || old->second != Cell(row, 1));
    for (int column = 0; column < kColumns; ++column) {
      ItemAt(row, column)->setBackground(changed ? QBrush(kChangedColour) : QBrush());
    }
  }
}

bool WatchGrid::IsHighlighted(int row) const {
  QTableWidgetItem* cell = ItemAt(row, 1);
  return cell != nullptr && row > 0 && cell->background().style() != Qt::NoBrush;
}

void WatchGrid::SetFontPoints(qreal points) {
  points_ = points;
  QFont cellFont = font();
  cellFont.setPointSizeF(points);
  setFont(cellFont);
  horizontalHeader()->setFont(cellFont);
  const int rowHeight = QFontMetrics(cellFont).height() + 4;
  verticalHeader()->setMinimumSectionSize(rowHeight);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  ApplyColumnWidths();
}

}  // namespace korvane::desktop
