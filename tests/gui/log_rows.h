// SPDX-License-Identifier: MIT
#pragma once

// The log's rows as its view shows them, read from its model.
#include <QAbstractItemModel>
#include <QBrush>
#include <QRect>
#include <QVariant>

#include "desktop/log_view.h"

namespace korvane::desktop {

// What row `row` of `log` gives for `role`, as its view asks for it.
inline QVariant LogRow(const LogView& log, int row, int role = Qt::DisplayRole) {
  return log.model()->index(row, 0).data(role);
}

// The text row `row` shows.
inline QString LogRowText(const LogView& log, int row) {
  return LogRow(log, row).toString();
}

// The colour row `row` is painted in; no brush for the style's own.
inline QBrush LogRowColour(const LogView& log, int row) {
  return LogRow(log, row, Qt::ForegroundRole).value<QBrush>();
}

// The tooltip of row `row`; empty for none.
inline QString LogRowToolTip(const LogView& log, int row) {
  return LogRow(log, row, Qt::ToolTipRole).toString();
}

// Where row `row` is shown, in the log's viewport coordinates.
inline QRect LogRowRect(const LogView& log, int row) {
  return log.visualRect(log.model()->index(row, 0));
}

}  // namespace korvane::desktop
