// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::desktop {

// Log lines as their exact bytes, oldest first. A long run appends a line per press, tens of
// thousands of them, so the lines lie one after another in one buffer, line i from the end of
// line i - 1 up to ends_[i], instead of each in a string of its own.
class LogLines {
 public:
  // Adds `bytes` as the new last line.
  void Append(std::string_view bytes);

  // Adds every line of `more` after the last, in order.
  void AppendAll(const LogLines& more);

  // The bytes of line `index`, valid until the lines change; empty outside them.
  std::string_view Line(std::size_t index) const;

  std::size_t Count() const { return ends_.size(); }
  bool Empty() const { return ends_.empty(); }

  // Keeps the first `count` lines; nothing when there are no more.
  void Truncate(std::size_t count);

  void Clear();

 private:
  std::string bytes_;
  std::vector<std::size_t> ends_;
};

// The message log's lines for its view, one row each: the line with its tabs expanded to the
// tab stops as its text, an error line in the theme's error colour with what its code means
// as its tooltip (wrapped) and as the description a screen reader reads after it. A row's
// text, colour and tooltip are made when the view asks for them, so appending a line costs
// its bytes only and a paint makes the rows in view. Rows can be enabled, never selected.
class LogModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit LogModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Adds `bytes` as the new last row.
  void Append(std::string_view bytes);

  // Adds every line of `lines` as new last rows, in one insertion.
  void AppendAll(const LogLines& lines);

  // The bytes of row `row`; empty outside the log.
  std::string_view Line(int row) const;

  // The text row `row` shows: its bytes as Latin-1, tabs expanded. Empty outside the log.
  QString Text(int row) const;

  // Removes the rows from row `count` on; nothing when there are no more than that.
  void RemoveFrom(int count);

  // Removes every row.
  void Clear();

  // Shows row `row` as an error line with `explanation`; nothing for a row outside the log.
  void MarkError(int row, const QString& explanation);

  // Gives each error line's explanation as its tooltip and description, or (false) none.
  void ShowExplanations(bool shown);

  // True when row `row` is an error line.
  bool IsError(int row) const;

 private:
  LogLines lines_;
  // The explanation of each error line's code, by row; "" for an error line without one.
  std::map<int, QString> errors_;
  bool explanationsShown_ = true;
};

}  // namespace korvane::desktop
