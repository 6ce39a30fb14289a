// SPDX-License-Identifier: MIT
#include "desktop/log_view.h"

#include <QAccessible>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace korvane::desktop {
namespace {

// True when every byte of `bytes` is a printable ASCII character, each as wide as the others
// in a fixed-pitch font. Eight bytes at a time: a long run measures tens of thousands of lines.
bool PrintableAscii(std::string_view bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101U;
  constexpr std::uint64_t kHighBits = 0x8080808080808080U;
  std::uint64_t other = 0;
  std::size_t at = 0;
  for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof(word));
    // The high bit of a byte at 0x80 or above, of one below 0x20 (it borrows), or of one at
    // 0x7f (adding one carries into it). A borrow or carry comes only from such a byte.
    other |= word | ((word - 0x20 * kOnes) & ~word) | (word + kOnes);
  }
  other &= kHighBits;
  for (; at < bytes.size(); ++at) {
    const auto c = static_cast<unsigned char>(bytes[at]);
    other |= c < 0x20 || c > 0x7e ? 1U : 0U;
  }
  return other == 0;
}

}  // namespace

LogView::LogView(QWidget* parent) : QListView(parent), model_(new LogModel(this)) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab goes on to the next pane instead of from cell to cell.
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { emit lineActivated(index.row()); });
}

void LogView::AppendLine(std::string_view bytes) {
  model_->Append(bytes);
}

void LogView::ShowExplanations(bool shown) {
  model_->ShowExplanations(shown);
}

void LogView::AppendLines(const LogLines& lines) {
  model_->AppendAll(lines);
}

void LogView::Clear() {
  model_->Clear();
}

void LogView::MarkErrorLine(int index, const QString& explanation) {
  model_->MarkError(index, explanation);
}

void LogView::RemoveLinesFrom(int lineCount) {
  const int kept = std::max(lineCount, 0);
  if (kept >= LineCount()) return;
  // The widest line is measured again only when it may have been among those removed.
  bool widestRemoved = false;
  for (int row = kept; row < LineCount() && !widestRemoved; ++row) {
    widestRemoved = LineWidth(row) >= widestLine_;
  }
  model_->RemoveFrom(kept);
  if (widestRemoved) {
    MeasureAllLines();
  } else {
    updateGeometries();
    viewport()->update();
  }
}

std::string LogView::Line(int index) const {
  return std::string(model_->Line(index));
}

int LogView::LineHeight() const {
  if (lineHeight_ <= 0 && LineCount() > 0) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    lineHeight_ = itemDelegate()->sizeHint(option, model()->index(0, 0)).height();
  }
  return lineHeight_ > 0 ? lineHeight_ : fontMetrics().height();
}

int LogView::LineWidth(int row) const {
  // In a fixed-pitch font every printable ASCII character advances as far as the others, so
  // such a line needs its length in characters and the margins, which one line measured gives:
  // a long run appends tens of thousands of lines, and measuring each would shape its text.
  const std::string_view bytes = model_->Line(row);
  const bool plain = PrintableAscii(bytes);
  if (plain && margins_ >= 0) return margins_ + static_cast<int>(bytes.size()) * advance_;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const int width = itemDelegate()->sizeHint(option, model()->index(row, 0)).width();
  if (plain && margins_ < 0 && QFontInfo(font()).fixedPitch()) {
    advance_ = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    margins_ = width - static_cast<int>(bytes.size()) * advance_;
  }
  return width;
}

void LogView::MeasureAllLines() {
  margins_ = -1;
  lineHeight_ = 0;
  widestLine_ = 0;
  MeasureLines(0, LineCount() - 1);
  updateGeometries();
  viewport()->update();
}

// In viewport coordinates: with a height of 16 and a vertical offset of 40, row 3 starts at 48 -
// 40 = 8. Each row is as wide as the widest line or the viewport, so a click right of a short text
// still hits it.
QRect LogView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != model()) return {};
  const int height = LineHeight();
  return QRect(-horizontalOffset(), index.row() * height - verticalOffset(),
               std::max(widestLine_, viewport()->width()), height);
}

QModelIndex LogView::indexAt(const QPoint& point) const {
  const int y = point.y() + verticalOffset();
  if (y < 0 || point.x() + horizontalOffset() >= std::max(widestLine_, viewport()->width())) {
    return {};
  }
  const int row = y / LineHeight();
  return row < LineCount() ? model()->index(row, 0) : QModelIndex();
}

void LogView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  const int height = LineHeight();
  const int top = index.row() * height;
  const int shown = viewport()->height();
  QScrollBar* bar = verticalScrollBar();
  int value = bar->value();
  if (hint == PositionAtTop) {
    value = top;
  } else if (hint == PositionAtBottom) {
    value = top + height - shown;
  } else if (hint == PositionAtCenter) {
    value = top + height / 2 - shown / 2;
  } else if (top < value) {
    value = top;
  } else if (top + height > value + shown) {
    value = top + height - shown;
  }
  bar->setValue(value);
}

void LogView::MeasureLines(int first, int last) {
  for (int row = first; row <= last; ++row) widestLine_ = std::max(widestLine_, LineWidth(row));
}

void LogView::rowsInserted(const QModelIndex& parent, int start, int end) {
  // Only the new lines are measured and placed; the lines above them stay where they are.
  QAbstractItemView::rowsInserted(parent, start, end);
  MeasureLines(start, end);
  updateGeometries();
  viewport()->update();
}

void LogView::reset() {
  margins_ = -1;
  lineHeight_ = 0;
  widestLine_ = 0;
  QListView::reset();
}

void LogView::doItemsLayout() {
  // Nothing to lay out: every line's place follows from its row.
  QAbstractItemView::doItemsLayout();
}

void LogView::updateGeometries() {
  const int height = LineHeight();
  QScrollBar* vertical = verticalScrollBar();
  vertical->setSingleStep(height);
  vertical->setPageStep(viewport()->height());
  vertical->setRange(0, std::max(0, LineCount() * height - viewport()->height()));
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
  horizontal->setPageStep(viewport()->width());
  horizontal->setRange(0, std::max(0, widestLine_ - viewport()->width()));
  QAbstractItemView::updateGeometries();
}

void LogView::scrollContentsBy(int dx, int dy) {
  QAbstractItemView::scrollContentsBy(dx, dy);
}

int LogView::horizontalOffset() const {
  return horizontalScrollBar()->value();
}

int LogView::verticalOffset() const {
  return verticalScrollBar()->value();
}

QModelIndex LogView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  if (LineCount() == 0) return {};
  const QModelIndex current = currentIndex();
  const int perPage = std::max(1, viewport()->height() / LineHeight());
  int row = current.isValid() ? current.row() : 0;
  switch (action) {
    case MoveUp:
    case MovePrevious:
      row -= current.isValid() ? 1 : 0;
      break;
    case MoveDown:
    case MoveNext:
      row += current.isValid() ? 1 : 0;
      break;
    case MovePageUp:
      row -= perPage;
      break;
    case MovePageDown:
      row += perPage;
      break;
    case MoveHome:
      row = 0;
      break;
    case MoveEnd:
      row = LineCount() - 1;
      break;
    case MoveLeft:
    case MoveRight:
      break;
  }
  return model()->index(std::clamp(row, 0, LineCount() - 1), 0);
}

void LogView::setSelection(const QRect&, QItemSelectionModel::SelectionFlags) {
  // Lines cannot be selected.
}

void LogView::paintEvent(QPaintEvent* event) {
  if (LineCount() == 0) return;
  QPainter painter(viewport());
  const int height = LineHeight();
  const QRect area = event->rect();
  const int first = std::max(0, (area.top() + verticalOffset()) / height);
  const int last = std::min(LineCount() - 1, (area.bottom() + verticalOffset()) / height);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QModelIndex current = currentIndex();
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = model()->index(row, 0);
    QStyleOptionViewItem line = option;
    line.rect = visualRect(index);
    line.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (index == current && hasFocus()) {
      // The current line is marked as a selected one is, so it shows in every style.
      line.state |= QStyle::State_HasFocus | QStyle::State_Selected;
    }
    itemDelegateForIndex(index)->paint(&painter, line, index);
  }
}

void LogView::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    MeasureAllLines();
  }
  // Another theme: the error lines take its colour, which they ask for when painted.
  if (event->type() == QEvent::PaletteChange) viewport()->update();
}

void LogView::ScrollToBottomSoon() {
  if (scrollQueued_) return;
  scrollQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        scrollQueued_ = false;
        scrollToBottom();
      },
      Qt::QueuedConnection);
}

bool LogView::LastLineInView() const {
  if (LineCount() == 0) return true;
  const QRect last = visualRect(model()->index(LineCount() - 1, 0));
  return last.top() >= 0 && last.bottom() < viewport()->height();
}

void LogView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QListView::currentChanged(current, previous);
  // A screen reader reads the line the focus moves to. The list's own notice names the line by
  // its place in the list's layout, which this view does not keep.
  if (QAccessible::isActive() && current.isValid() && hasFocus()) {
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current.row());
    QAccessible::updateAccessibility(&event);
  }
}

void LogView::focusInEvent(QFocusEvent* event) {
  const bool byKeyboard =
      event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  if (LineCount() > 0 && (byKeyboard || !currentIndex().isValid())) {
    const QModelIndex newest = model()->index(LineCount() - 1, 0);
    setCurrentIndex(newest);
    scrollTo(newest);
  }
  QListView::focusInEvent(event);
  viewport()->update();
}

void LogView::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      currentIndex().isValid()) {
    emit lineActivated(currentIndex().row());
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

}  // namespace korvane::desktop
