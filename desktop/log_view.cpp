// SPDX-License-Identifier: MIT
#include "desktop/log_view.h"

#include <QAccessible>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "desktop/latin1.h"
#include "desktop/program_editor.h"
#include "desktop/themes.h"
#include "window/display_text.h"

namespace korvane::desktop {
namespace {

// Where a line with a tab keeps its bytes; the shown text has its tabs expanded. A line
// without one is its shown text, byte for character, and keeps nothing more (a long run
// appends tens of thousands of lines, and a second copy of each was a third of the time).
constexpr int kBytesRole = Qt::UserRole;
// The explanation of an error line's code, as the core gave it; none for another line.
constexpr int kExplanationRole = Qt::UserRole + 1;

// True when `bytes` holds a tab, which the log shows expanded.
bool HasTab(std::string_view bytes) {
  return bytes.find('\t') != std::string_view::npos;
}

// The text the log shows for `bytes`: its tabs expanded to the tab stops.
QString ShownText(std::string_view bytes) {
  return HasTab(bytes) ? FromBytes(ExpandTabs(bytes, kLogTabWidth)) : FromBytes(bytes);
}

}  // namespace

LogView::LogView(QWidget* parent) : QListWidget(parent) {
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
  connect(this, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { emit lineActivated(row(item)); });
}

void LogView::Describe(QListWidgetItem& item, std::string_view bytes) const {
  if (HasTab(bytes)) {
    item.setData(kBytesRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  }
  item.setFlags(Qt::ItemIsEnabled);
}

void LogView::AppendLine(std::string_view bytes) {
  auto* item = new QListWidgetItem(ShownText(bytes));
  Describe(*item, bytes);
  addItem(item);
}

void LogView::ShowExplanations(bool shown) {
  explanationsShown_ = shown;
  for (int row = 0; row < count(); ++row) ShowExplanation(*item(row));
}

void LogView::ShowExplanation(QListWidgetItem& line) const {
  const QString explanation = line.data(kExplanationRole).toString();
  // While a task turns the explanations off, neither the tooltip nor a screen reader gives
  // them.
  const bool shown = !explanation.isEmpty() && explanationsShown_;
  // As rich text, which a tooltip wraps to a width that fits the screen.
  line.setToolTip(shown ? AsToolTip(explanation) : QString());
  // A screen reader reads the meaning after the line.
  line.setData(Qt::AccessibleDescriptionRole, shown ? explanation : QString());
}

void LogView::AppendLines(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  const int first = count();
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) texts.append(ShownText(line));
  // One insertion for them all; their data is filled in before anything is shown.
  addItems(texts);
  {
    const QSignalBlocker quiet(model());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      Describe(*item(first + static_cast<int>(i)), lines[i]);
    }
  }
  viewport()->update();
}

void LogView::MarkErrorLine(int index, const QString& explanation) {
  QListWidgetItem* line = item(index);
  if (line == nullptr) return;
  // The error lines stand out among the messages.
  line->setForeground(ActiveTheme().errorLogLine);
  line->setData(kExplanationRole, explanation);
  ShowExplanation(*line);
}

void LogView::RemoveLinesFrom(int lineCount) {
  const int kept = std::max(lineCount, 0);
  if (kept >= count()) return;
  // The widest line is measured again only when it may have been among those removed.
  bool widestRemoved = false;
  for (int row = kept; row < count() && !widestRemoved; ++row) {
    widestRemoved = LineWidth(row) >= widestLine_;
  }
  model()->removeRows(kept, count() - kept);
  if (widestRemoved) {
    MeasureAllLines();
  } else {
    updateGeometries();
    viewport()->update();
  }
}

std::string LogView::Line(int index) const {
  const QListWidgetItem* line = item(index);
  if (index < 0 || line == nullptr) return {};
  const QVariant kept = line->data(kBytesRole);
  if (!kept.isValid()) return ToBytes(line->text());
  const QByteArray bytes = kept.toByteArray();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

int LogView::LineHeight() const {
  if (lineHeight_ <= 0 && count() > 0) {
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
  const QListWidgetItem* line = item(row);
  const QString text = line == nullptr ? QString() : line->text();
  const bool plain = std::all_of(text.begin(), text.end(),
                                 [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
  if (plain && margins_ >= 0) return margins_ + static_cast<int>(text.size()) * advance_;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const int width = itemDelegate()->sizeHint(option, model()->index(row, 0)).width();
  if (plain && margins_ < 0 && QFontInfo(font()).fixedPitch()) {
    advance_ = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    margins_ = width - static_cast<int>(text.size()) * advance_;
  }
  return width;
}

void LogView::MeasureAllLines() {
  margins_ = -1;
  lineHeight_ = 0;
  widestLine_ = 0;
  for (int row = 0; row < count(); ++row) widestLine_ = std::max(widestLine_, LineWidth(row));
  updateGeometries();
  viewport()->update();
}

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
  return row < count() ? model()->index(row, 0) : QModelIndex();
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

void LogView::rowsInserted(const QModelIndex& parent, int start, int end) {
  // Only the new lines are measured and placed; the lines above them stay where they are.
  QAbstractItemView::rowsInserted(parent, start, end);
  for (int row = start; row <= end; ++row) widestLine_ = std::max(widestLine_, LineWidth(row));
  updateGeometries();
  viewport()->update();
}

void LogView::reset() {
  margins_ = -1;
  lineHeight_ = 0;
  widestLine_ = 0;
  QListWidget::reset();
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
  vertical->setRange(0, std::max(0, count() * height - viewport()->height()));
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
  if (count() == 0) return {};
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
      row = count() - 1;
      break;
    case MoveLeft:
    case MoveRight:
      break;
  }
  return model()->index(std::clamp(row, 0, count() - 1), 0);
}

void LogView::setSelection(const QRect&, QItemSelectionModel::SelectionFlags) {
  // Lines cannot be selected.
}

void LogView::paintEvent(QPaintEvent* event) {
  if (count() == 0) return;
  QPainter painter(viewport());
  const int height = LineHeight();
  const QRect area = event->rect();
  const int first = std::max(0, (area.top() + verticalOffset()) / height);
  const int last = std::min(count() - 1, (area.bottom() + verticalOffset()) / height);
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
  QListWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    MeasureAllLines();
  }
  if (event->type() == QEvent::PaletteChange) {
    // Another theme: the error lines take its colour.
    for (int row = 0; row < count(); ++row) {
      QListWidgetItem* line = item(row);
      if (line->foreground().style() != Qt::NoBrush) {
        line->setForeground(ActiveTheme().errorLogLine);
      }
    }
  }
}

bool LogView::LastLineInView() const {
  if (count() == 0) return true;
  const QRect last = visualRect(model()->index(count() - 1, 0));
  return last.top() >= 0 && last.bottom() < viewport()->height();
}

void LogView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QListWidget::currentChanged(current, previous);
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
  if (count() > 0 && (byKeyboard || !currentIndex().isValid())) {
    const QModelIndex newest = model()->index(count() - 1, 0);
    setCurrentIndex(newest);
    scrollTo(newest);
  }
  QListWidget::focusInEvent(event);
  viewport()->update();
}

void LogView::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      currentIndex().isValid()) {
    emit lineActivated(currentIndex().row());
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

}  // namespace korvane::desktop
