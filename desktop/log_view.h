// SPDX-License-Identifier: MIT
#pragma once

#include <QListView>
#include <string>
#include <string_view>

#include "desktop/log_model.h"

namespace korvane::desktop {

// The message log OutputMemo: lines in the order appended, which cannot be selected, each
// shown with its tabs expanded to tab stops and kept as the exact bytes it was given.
// Double-click or Enter on a line reports it with lineActivated. With the focus, the current
// line is marked; Tab or Backtab into the log makes the newest line the current one.
//
// The lines are a LogModel's rows, which the log owns. Every line has the same height, so the
// log places its lines itself: line i lies at i times that height. A list view would lay out
// every line again on each append, and a run appends a line per press, so a press late in a
// long run would cost in proportion to the log.
class LogView final : public QListView {
  Q_OBJECT

 public:
  explicit LogView(QWidget* parent = nullptr);

  // Adds `bytes` as the new last line.
  void AppendLine(std::string_view bytes);

  // Shows line `index` as an error line: in the error colour, with `explanation` (what its
  // code means) as its tooltip. Nothing for a line outside the log.
  void MarkErrorLine(int index, const QString& explanation);

  // Shows each error line's explanation as its tooltip, or (false) none (a task may turn
  // the explanations off); the lines shown already change too.
  void ShowExplanations(bool shown);

  // Adds each of `lines` as a new last line, in order, placing and measuring them at once.
  void AppendLines(const LogLines& lines);

  // Removes every line.
  void Clear();

  // The bytes of line `index`; empty outside the log.
  std::string Line(int index) const;

  // Number of lines.
  int LineCount() const { return model_->rowCount(); }

  // The lines, for reading a row's text, colour and tooltip as the view shows them.
  const LogModel& Lines() const { return *model_; }

  // Removes the lines from line `lineCount` on; nothing when there are no more than that.
  void RemoveLinesFrom(int lineCount);

  // Where the line of `index` is shown, in viewport coordinates; empty for no line.
  QRect visualRect(const QModelIndex& index) const override;

  // The line shown at `point` of the viewport; invalid below the last line.
  QModelIndex indexAt(const QPoint& point) const override;

  // Scrolls just enough (or as `hint` asks) to show the line of `index` whole.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  // scrollToBottom when the events are next handled (before the next paint); once however
  // often asked meanwhile.
  void ScrollToBottomSoon();

  // True when the last line is shown whole (or there is none).
  bool LastLineInView() const;

 signals:
  // The user asked for line `index` (double-click, or Enter on the current line).
  void lineActivated(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void reset() override;
  void doItemsLayout() override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;

 private:
  // The height of every line; measured on the first line, again after a font or style change.
  int LineHeight() const;
  // The width the line `row` needs.
  int LineWidth(int row) const;
  // Measures every line again, after a font or style change.
  void MeasureAllLines();
  // Measures the lines from `first` to `last` into widestLine_.
  void MeasureLines(int first, int last);

  LogModel* model_ = nullptr;
  bool scrollQueued_ = false;
  mutable int lineHeight_ = 0;
  int widestLine_ = 0;
  // In a fixed-pitch font: the advance of a character and the margins of a line beside its
  // characters, from the first plain line measured; -1 until then.
  mutable int advance_ = 0;
  mutable int margins_ = -1;
};

}  // namespace korvane::desktop
