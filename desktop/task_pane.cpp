// SPDX-License-Identifier: MIT
#include "desktop/task_pane.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "desktop/core_words.h"
#include "desktop/latin1.h"

namespace korvane::desktop {
namespace {

// The role of a result row that holds the program line it is about (-1: none).
constexpr int kLineRole = Qt::UserRole + 1;

}  // namespace

// Check My Work leaves the switch by its break, so the last return serves it and a value outside
// the enum. The free functions here use TaskPane::tr to share the pane's translation context.
QString ShownHelpCaption(TaskHelp help) {
  switch (help) {
    case TaskHelp::kStepBack:
      return TaskPane::tr("Step Back");
    case TaskHelp::kBreakpoints:
      return TaskPane::tr("Breakpoints");
    case TaskHelp::kExplanations:
      return TaskPane::tr("Error explanations");
    case TaskHelp::kOptimize:
      return TaskPane::tr("Optimize");
    case TaskHelp::kCheckMyWork:
      break;
  }
  return TaskPane::tr("Check My Work");
}

namespace {

// The turned-off helps of `task`, named as the window names them.
QString ShownTurnedOffHelps(const TaskFile& task) {
  // The index is cast to TaskHelp, so `allowed` has to be in the order of that enum. With only
  // Step Back and Optimize not allowed, the result is "Step Back, Optimize".
  QStringList names;
  for (std::size_t k = 0; k < kTaskHelpCount; ++k) {
    if (!task.allowed[k]) names.append(ShownHelpCaption(static_cast<TaskHelp>(k)));
  }
  return names.join(TaskPane::tr(", "));
}

}  // namespace

QString ShownTurnedOffNotice(const TaskFile& task) {
  const QString names = ShownTurnedOffHelps(task);
  return names.isEmpty() ? QString() : TaskPane::tr("Turned off for this task: %1").arg(names);
}

TaskPane::TaskPane(QWidget* parent) : QDockWidget(tr("Task"), parent) {
  setObjectName(QStringLiteral("TaskPane"));
  // Without the floatable feature the pane can be closed or docked elsewhere, but not pulled out
  // as a window.
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  title_ = new QLabel(body);
  title_->setObjectName(QStringLiteral("TaskTitle"));
  // A title with markup characters in it is shown as written, not rendered.
  title_->setTextFormat(Qt::PlainText);
  title_->setWordWrap(true);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  text_ = new QPlainTextEdit(body);
  text_->setObjectName(QStringLiteral("TaskText"));
  text_->setReadOnly(true);
  text_->setAccessibleName(tr("Task text"));
  notice_ = new QLabel(body);
  notice_->setObjectName(QStringLiteral("TaskNotice"));
  notice_->setTextFormat(Qt::PlainText);
  notice_->setWordWrap(true);
  results_ = new QListWidget(body);
  results_->setObjectName(QStringLiteral("CheckResults"));
  results_->setAccessibleName(tr("Check My Work results"));
  results_->setWordWrap(true);
  layout->addWidget(title_);
  layout->addWidget(text_, 2);
  layout->addWidget(notice_);
  layout->addWidget(results_, 1);
  setWidget(body);
  // Enter arrives as itemActivated; a single mouse click does so only in some styles, hence the
  // second connection.
  connect(results_, &QListWidget::itemActivated, this, &TaskPane::Activate);
  connect(results_, &QListWidget::itemClicked, this, &TaskPane::Activate);
}

void TaskPane::ShowTask(const TaskFile& task) {
  title_->setText(FromBytes(task.title));
  title_->setAccessibleName(title_->text());
  QString text;
  for (std::size_t i = 0; i < task.text.size(); ++i) {
    // The break goes between lines, so no blank line follows the last.
    if (i > 0) text += QLatin1Char('\n');
    text += FromBytes(task.text[i]);
  }
  text_->setPlainText(text);
  const QString notice = ShownTurnedOffNotice(task);
  notice_->setText(notice);
  notice_->setVisible(!notice.isEmpty());
  // Results found for the task before say nothing about this one.
  results_->clear();
}

void TaskPane::ShowResults(const WorkChecked& checked) {
  results_->clear();
  for (const WorkLine& line : checked.lines) {
    // Giving the list as parent appends the row and makes the list its owner; clear() deletes it.
    auto* item = new QListWidgetItem(CoreWords::Words(line.words), results_);
    item->setData(kLineRole, line.programLine);
    // A screen reader reads the row's text; a row about a line also says where it goes.
    if (line.programLine >= 0) {
      item->setData(Qt::AccessibleDescriptionRole,
                    tr("Enter goes to line %1").arg(line.programLine));
    }
  }
  // Making a row current sends neither of the signals Activate listens to, so the editor stays
  // where it is.
  if (results_->count() > 0) results_->setCurrentRow(0);
  // The pane may be closed, or lie behind another dock in the same tab group: show() answers the
  // first, raise() the second.
  show();
  raise();
}

void TaskPane::Activate(QListWidgetItem* item) {
  // Program lines count from 0, so 0 is a real line and only a negative number means none.
  const int line = item->data(kLineRole).toInt();
  if (line >= 0) emit lineActivated(line);
}

}  // namespace korvane::desktop
