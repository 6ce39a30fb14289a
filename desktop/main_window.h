#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>

#include "desktop/desktop_window.h"
#include "window/workbench.h"
#include "workbench/commands.h"

class QAction;
class QPushButton;

namespace korvane::desktop {

class LogView;
class ProgramEditor;
class WatchGrid;

// The modal boxes the main window opens. A box left empty is the real one; the tests put
// stand-ins here so that nothing waits on a modal box.
struct ModalBoxes {
  FileChooser chooser;
  VariableAsker asker;
  std::function<void(QWidget* parent)> about;
};

// The main window "Korvane": InMemo, Watch, the buttons Execute and Stop and OutputMemo in
// their frames, and the menus File, Tools and Help. It owns the window's Workbench and hands
// every command of the table to the core; Exit and About are its own. Besides the table it
// offers Run to End, font sizes for all panes, line numbers, the line of the run
// highlighted, jumps from error lines to the program, and changed values marked in Watch.
class CKrv1Dlg final : public QMainWindow {
  Q_OBJECT

 public:
  explicit CKrv1Dlg(ModalBoxes boxes = {});
  ~CKrv1Dlg() override;

  // Carries out one command of the table, as its menu item or button does.
  void RunCommand(CommandId command);

  // Presses Execute until the run is idle or a press leaves the run at or beyond the end
  // of the text (a jump past the last line), so it always ends; one press when idle starts
  // the run and the pressing goes on from there.
  void RunToEnd();

  // Changes the font size of all panes by `steps` points (within limits); 0 restores it.
  void ChangeFontSize(int steps);
  void ResetFontSize();

  // The menu item of a command of the table.
  QAction* ActionFor(CommandId command) const;

  // The whole state of this window, read by the tests.
  const Workbench& bench() const { return *bench_; }
  ProgramEditor& InMemo() const { return *editor_; }
  LogView& OutputMemo() const { return *log_; }
  WatchGrid& Watch() const { return *watch_; }
  DesktopWindow& Operations() const { return *window_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanes();
  void BuildMenus();
  void PressExecute();
  void AfterCommand(int firstNewLogLine);
  void JumpToLineOfLog(int logIndex);
  void ApplyFontSize();
  QAction* AddCommand(QMenu* menu, const QString& text, CommandId command,
                      const QKeySequence& shortcut = {});
  QAction* AddAction(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                     const std::function<void()>& handler);

  ModalBoxes boxes_;
  ProgramEditor* editor_ = nullptr;
  LogView* log_ = nullptr;
  WatchGrid* watch_ = nullptr;
  QPushButton* execute_ = nullptr;
  QPushButton* stop_ = nullptr;
  std::map<CommandId, QAction*> actions_;
  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<Workbench> bench_;
  int fontStep_ = 0;
};

}  // namespace korvane::desktop
