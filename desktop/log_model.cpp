// SPDX-License-Identifier: MIT
#include "desktop/log_model.h"

#include <QBrush>
#include <algorithm>

#include "desktop/latin1.h"
#include "desktop/program_editor.h"
#include "desktop/themes.h"
#include "window/display_text.h"

namespace korvane::desktop {

// Keeps log lines in one byte buffer plus a list of end offsets, and serves them to a Qt view as
// rows. The view's requests go through data(), which builds text, colour and explanation from
// those bytes and from a map of error rows. The map is keyed by row number, so removing rows has
// to trim it along with the lines. Row changes run between Qt's begin and end calls, which tell
// attached views what moved.
void LogLines::Append(std::string_view bytes) {
  bytes_.append(bytes);
  ends_.push_back(bytes_.size());
}

void LogLines::AppendAll(const LogLines& more) {
  // Taken before the buffer grows, because the offsets in `more` count from its own start: with 5
  // bytes here, its ends 3 and 7 become 8 and 12.
  const std::size_t base = bytes_.size();
  bytes_.append(more.bytes_);
  // No reserve: one of the exact size for each handing over would copy the lines every time.
  for (const std::size_t end : more.ends_) ends_.push_back(base + end);
}

std::string_view LogLines::Line(std::size_t index) const {
  if (index >= ends_.size()) return {};
  const std::size_t start = index == 0 ? 0 : ends_[index - 1];
  return std::string_view(bytes_).substr(start, ends_[index] - start);
}

void LogLines::Truncate(std::size_t count) {
  if (count >= ends_.size()) return;
  bytes_.resize(count == 0 ? 0 : ends_[count - 1]);
  ends_.resize(count);
}

void LogLines::Clear() {
  bytes_.clear();
  ends_.clear();
}

LogModel::LogModel(QObject* parent) : QAbstractListModel(parent) {}

int LogModel::rowCount(const QModelIndex& parent) const {
  // A list's rows have no children, so a valid parent has none.
  return parent.isValid() ? 0 : static_cast<int>(lines_.Count());
}

QString LogModel::Text(int row) const {
  const std::string_view bytes = Line(row);
  return bytes.find('\t') == std::string_view::npos ? FromBytes(bytes)
                                                    : FromBytes(ExpandTabs(bytes, kLogTabWidth));
}

QVariant LogModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole:
      return Text(row);
    case Qt::ForegroundRole:
      // The error lines stand out among the messages, in the colour of the theme shown.
      return IsError(row) ? QVariant(QBrush(ActiveTheme().errorLogLine)) : QVariant();
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
      // While a task turns the explanations off, neither the tooltip nor a screen reader
      // gives them.
      const auto error = errors_.find(row);
      if (error == errors_.end() || error->second.isEmpty() || !explanationsShown_) return {};
      // As rich text, which a tooltip wraps to a width that fits the screen; a screen reader
      // reads the meaning after the line.
      return role == Qt::ToolTipRole ? AsToolTip(error->second) : error->second;
    }
    default:
      return {};
  }
}

Qt::ItemFlags LogModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void LogModel::Append(std::string_view bytes) {
  const int row = rowCount();
  beginInsertRows({}, row, row);
  lines_.Append(bytes);
  endInsertRows();
}

void LogModel::AppendAll(const LogLines& lines) {
  // An empty batch would announce a range whose last row lies before its first.
  if (lines.Empty()) return;
  const int first = rowCount();
  // The last row is inclusive: 3 lines added to 10 rows become rows 10 to 12.
  beginInsertRows({}, first, first + static_cast<int>(lines.Count()) - 1);
  lines_.AppendAll(lines);
  endInsertRows();
}

std::string_view LogModel::Line(int row) const {
  return row < 0 ? std::string_view() : lines_.Line(static_cast<std::size_t>(row));
}

void LogModel::RemoveFrom(int count) {
  const int kept = std::max(count, 0);
  if (kept >= rowCount()) return;
  beginRemoveRows({}, kept, rowCount() - 1);
  lines_.Truncate(static_cast<std::size_t>(kept));
  // The map is ordered by row, so this drops exactly the removed rows' entries; left behind, they
  // would mark lines appended later at the same rows.
  errors_.erase(errors_.lower_bound(kept), errors_.end());
  endRemoveRows();
}

void LogModel::Clear() {
  beginResetModel();
  lines_.Clear();
  errors_.clear();
  endResetModel();
}

void LogModel::MarkError(int row, const QString& explanation) {
  if (row < 0 || row >= rowCount()) return;
  errors_[row] = explanation;
  const QModelIndex changed = index(row);
  // Without a role list, views take every role as changed, the colour included.
  emit dataChanged(changed, changed);
}

void LogModel::ShowExplanations(bool shown) {
  if (shown == explanationsShown_) return;
  explanationsShown_ = shown;
  for (const auto& [row, explanation] : errors_) {
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
  }
}

bool LogModel::IsError(int row) const {
  // The key alone decides, so an error with an empty explanation still counts.
  return errors_.find(row) != errors_.end();
}

}  // namespace korvane::desktop
