// SPDX-License-Identifier: MIT
#pragma once

#include <QDockWidget>
#include <string>
#include <vector>

#include "grading/task_file.h"
#include "grading/task_grading.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

namespace korvane::desktop {

// A help as the window's menus name it ("Step Back"), in the window's language.
QString ShownHelpCaption(TaskHelp help);

// TurnedOffNotice in the window's language: "Turned off for this task: Step Back, Optimize",
// or empty when every help is on.
QString ShownTurnedOffNotice(const TaskFile& task);

// The task pane beside the editor, which the learner may hide: the task's title and text,
// the helps the task turns off, and the results of Check My Work, one row per line, each
// readable by keyboard and screen reader; activating a row about a program line emits
// lineActivated with that line.
class TaskPane final : public QDockWidget {
  Q_OBJECT

 public:
  explicit TaskPane(QWidget* parent);

  // Shows the title, the text and the helps `task` turns off; the results are emptied.
  void ShowTask(const TaskFile& task);

  // Shows what Check My Work found, one row per line of `checked`, and selects the first.
  void ShowResults(const WorkChecked& checked);

  QLabel& Title() const { return *title_; }
  QPlainTextEdit& Text() const { return *text_; }
  QLabel& Notice() const { return *notice_; }
  QListWidget& Results() const { return *results_; }

 signals:
  // A row about program line `line` (from 0) was activated.
  void lineActivated(int line);

 private:
  void Activate(QListWidgetItem* item);

  QLabel* title_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QLabel* notice_ = nullptr;
  QListWidget* results_ = nullptr;
};

}  // namespace korvane::desktop
