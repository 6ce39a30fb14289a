#include "desktop/log_view.h"

#include <QKeyEvent>

#include "desktop/display_text.h"
#include "desktop/latin1.h"

namespace korvane::desktop {
namespace {

// Where each line keeps its bytes; the shown text has its tabs expanded.
constexpr int kBytesRole = Qt::UserRole;

}  // namespace

LogView::LogView(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab goes on to the next pane instead of from cell to cell.
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  connect(this, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { emit lineActivated(row(item)); });
}

void LogView::AppendLine(std::string_view bytes) {
  auto* item = new QListWidgetItem(FromBytes(ExpandTabs(bytes, kLogTabWidth)));
  item->setData(kBytesRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  item->setFlags(Qt::ItemIsEnabled);
  addItem(item);
}

std::string LogView::Line(int index) const {
  const QListWidgetItem* line = item(index);
  if (index < 0 || line == nullptr) return {};
  const QByteArray bytes = line->data(kBytesRole).toByteArray();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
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
