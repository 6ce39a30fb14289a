// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop_window.h"
#include "desktop/line_marks.h"
#include "desktop/themes.h"
#include "grading/task_file.h"
#include "window/workbench.h"
#include "workbench/commands.h"
#include "workbench/system_files.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace korvane::desktop {

class LogView;
class ProgramEditor;
class Announcer;
class RecoveryCopy;
class TracePane;
class WatchGrid;

// What the user answers when asked whether to save a changed text.
enum class SaveAnswer { kSave, kDiscard, kCancel };

// What the user answers when offered a text a window left behind: take it into this window,
// throw it away, or leave it for a later start (the box closed without an answer).
enum class RecoveryAnswer { kRecover, kDiscard, kLater };

// The modal boxes the main window opens. A box left empty is the real one; the tests put
// stand-ins here so that nothing waits on a modal box.
struct ModalBoxes {
  FileChooser chooser;
  VariableAsker asker;
  std::function<void(QWidget* parent)> about;
  std::function<void(QWidget* parent)> errorCodes;
  // Asks "Save changes to NAME?" for the text named `name`.
  std::function<SaveAnswer(const QString& name)> saveQuestion;
  // Asks for the text to find, offering `last`; nullopt for a cancel.
  std::function<std::optional<QString>(const QString& last)> findText;
  // Asks for a line number from 0 to `last`, offering `current`; nullopt for a cancel.
  std::function<std::optional<int>(int current, int last)> lineNumber;
  // Asks "Recover the unsaved changes to NAME from TIME?" for a text left behind.
  std::function<RecoveryAnswer(const QString& name, const QDateTime& time)> recoveryQuestion;
};

// The zoom levels of the whole window, in percent of its size.
inline constexpr int kZoomLevels[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
inline constexpr int kNormalZoom = 100;

// The main window "Korvane": InMemo, Watch, the buttons Execute and Stop and OutputMemo in
// their frames, a status line below them, and the menus File, Tools and Help. It owns the
// window's Workbench and hands every command of the table to the core; Exit and About are its
// own. Besides the table it offers Run to End, zoom of the whole window, line numbers, the
// line of the run highlighted, jumps from error lines to the program, changed values marked in
// Watch, the file the text comes from in its caption, a question before changed text is
// dropped, and the recent files.
class TaskPane;

class CKrv1Dlg final : public QMainWindow {
  Q_OBJECT

 public:
  explicit CKrv1Dlg(ModalBoxes boxes = {});
  ~CKrv1Dlg() override;

  // Carries out one command of the table, as its menu item or button does.
  void RunCommand(CommandId command);

  // Presses Execute until the run is idle, a press leaves the run at or beyond the end of
  // the text (a jump past the last line), or the next press would handle a line with a
  // breakpoint, so it always ends; the first press is always made (one press when idle starts
  // the run and the pressing goes on from there). With Tools > Stop at Errors on, a press that
  // writes an error line ends it too, and the status line names the error. The window is
  // painted every 100 ms of a long run and Stop interrupts it; no other command is taken
  // meanwhile.
  void RunToEnd();

  // Run to End that also stops before the press that would handle the cursor's line.
  void RunToCursor();

  // Step Back: undoes the latest Execute press, its highlighted line, next-line arrow, Watch
  // marks and error marks included; with no press to undo, the status line says why.
  void StepBack();

  // Toggles the breakpoint of the cursor's line.
  void ToggleBreakpointAtCursor();

  // Goes back to just after press `presses` of the run (1 for its start press) by undoing the
  // presses after it, as that many Step Backs do; when they are not all remembered, nothing
  // changes and the status line says why.
  void GoBackToPress(std::size_t presses);

  // How often a long Run to End paints the window and takes Stop: every 100 ms at first.
  void SetRunPaintInterval(qint64 milliseconds) { runPaintMilliseconds_ = milliseconds; }

  // View > Trace Table: shows or hides the Trace Table window, and remembers it.
  void ShowTraceTable(bool show);
  // View > Decimal Values: a decimal column in Watch and decimal values in the Trace Table.
  void ShowDecimalValues(bool show);
  // Tools > Predict: the Trace Table asks for the values the next press will write, and each
  // press judges what was typed.
  void Predicting(bool on);

  // Opens the program file `path` as Open Text does with a chosen file, the question about a
  // changed text included; a file that cannot be opened logs the Open Text failure line.
  void OpenFile(const std::string& path);

  // File > Open Task...: opens the task file `path`, shows it in the task pane and turns off
  // the helps it turns off (saying so in the status line and the pane); false, with the
  // status line saying why, when the task cannot be read or its reference cannot be used.
  bool OpenTask(const std::string& path);

  // Tools > Check My Work: Syntax Check and every visible case of the task on the current
  // text, in a workbench of its own; the results go to the task pane. With no task open, or
  // one that turns it off, the status line says so and nothing runs.
  void CheckMyWork();

  // The task pane; null until a task was opened.
  TaskPane* TaskPaneShown() const { return taskPane_; }

  // Moves the zoom `steps` levels up or down; a level beyond the ends, or a larger one at which
  // the window would not fit its screen, is not taken (a smaller one always is). ResetZoom
  // goes back to 100%, or the largest level below it that fits.
  void Zoom(int steps);
  void ResetZoom();
  int ZoomPercent() const { return zoomPercent_; }

  // Shows `text` in the status line until the run state changes.
  void ShowStatusMessage(const QString& text);
  // The status line.
  QLabel& StatusLine() const { return *status_; }
  // What the window told a screen reader of the latest command.
  const Announcer& Announcements() const { return *announcer_; }

  // Where the chooser titled `title` starts: the current file for Save Text, its folder for
  // Open Text; empty (the working folder) otherwise or while the text comes from no file.
  QString ChooserStart(std::string_view title) const;

  // The recent files, newest first, as the File menu lists them.
  std::vector<std::string> RecentFiles() const;
  // File > Recent Files, filled from the settings each time it opens.
  QMenu* RecentFilesMenu() const { return recentMenu_; }

  // Offers, one by one, the texts that windows left behind when they ended abnormally (newest
  // first), until one is recovered into this window; a recovered text is changed and comes
  // from the file it came from.
  void OfferRecovery();

  // Writes the recovery copy now when the text differs from its file and changed since the
  // copy was written; the window does so a few seconds after typing stops and before every
  // command.
  void KeepRecoveryCopy();

  // Keeps a copy of a changed text for the next start, and lets the window close without the
  // question about saving (a kill, or the end of the session).
  void KeepWorkForEnd();

  // The window's recovery copy.
  const RecoveryCopy& Recovery() const { return *recovery_; }

  // Paints the window, and every window of the application, in the theme `id` and remembers
  // it; View > Theme does so. Until one is chosen, the theme follows the desktop's palette.
  void ChooseTheme(ThemeId id);

  // The language chosen in View > Language (from the next start on); empty for the system's.
  static QString ChosenLanguage();

  // The menu item of a command of the table.
  QAction* ActionFor(CommandId command) const;

  // The whole state of this window, read by the tests.
  const Workbench& bench() const { return *bench_; }
  TracePane& TraceTable() const { return *trace_; }
  ProgramEditor& InMemo() const { return *editor_; }
  LogView& OutputMemo() const { return *log_; }
  WatchGrid& Watch() const { return *watch_; }
  DesktopWindow& Operations() const { return *window_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // A control or frame and its place in dialog units: of the client when `frame` is null,
  // else of the client but moved into the frame.
  struct Placement {
    QWidget* widget;
    QGroupBox* frame;
    QRect units;
  };

  void BuildPanes();
  void BuildMenus();
  void BuildViewMenu();
  // Shows the latest press in words: the Trace Table, the status line's detail.
  void ShowNarration();
  // Shows what a command did, as the core says it (the file it took, the error marks, the
  // Watch marks, the run's line and next line, the log, the status line), and gives it back.
  Outcome Show(Outcome outcome);
  // The error marks of the program after `outcome`.
  void ShowErrorMarks(const Outcome& outcome);
  // Checking while typing: marks the errors of the text as Syntax Check finds them, without
  // writing to the log, when the option is on (View > Check While Typing).
  void CheckWhileTyping();
  // Presses Execute as Run to End does, stopping also before `oneOff` when it is given.
  void RunUntil(std::optional<int> oneOff);
  void JumpToLineOfLog(int logIndex);
  // Lays the whole window out at the current zoom, keeping the log's newest line in view.
  void ApplyZoom();
  // Takes the fixed size the layout gives, centred on the window's screen.
  void TakeFixedSizeCentred();
  // The largest zoom level up to `wanted` at which the window fits its screen; the smallest
  // level when none does.
  int FittingZoom(int wanted) const;
  // Takes a smaller level when the window no longer fits its screen at its own.
  void FitToScreen();
  // The size the window takes at `percent`; invalid when it would not fit its screen.
  QSize SizeAtZoom(int percent) const;
  // The font of the menus, the status line and the question boxes at `percent`.
  QFont MenuFontAt(int percent) const;
  // Gives the status line the accessible name `spoken`; empty to let its text be its name.
  void SetSpokenStatus(const QString& spoken);
  // Shows the line that asks for the value named in `prompt` and everything logged so far.
  void BeforeAsking(std::string_view prompt);
  // True when the text may be replaced or dropped: it is unchanged, or the user discarded it,
  // or saved it successfully.
  bool SettleChanges();
  // Save Text with the window's file state; true when the file was written.
  bool SaveTextCommand();
  // The text now comes unchanged from the file `path`.
  void TakeFile(const std::string& path);
  // "Korvane" while the text comes from no file, else "NAME — Korvane" with the modified mark.
  void UpdateCaption();
  // Puts `path` first among the recent files, or drops it from them.
  void RememberRecent(const std::string& path);
  void ForgetRecent(const std::string& path);
  // Puts a recovered text into the editor, byte for byte, changed and from its file.
  void TakeRecoveredText(const std::vector<std::string>& lines, const std::string& filePath);
  // The item of View > Theme for the theme `id`, in the window's language.
  static QString ThemeLabel(ThemeId id);
  // Fills File > Examples with the example programs.
  void FillExamplesMenu();
  // Edit > Find asks for a text and finds it from the cursor on; Find Next finds it again;
  // Go to Line asks for a line number, as the gutter shows them.
  void Find();
  void FindNext();
  void GoToLine();
  // Fills File > Recent Files from the settings.
  void FillRecentMenu();
  QAction* AddCommand(QMenu* menu, const QString& text, CommandId command,
                      const QKeySequence& shortcut = {});
  QAction* AddAction(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                     const std::function<void()>& handler);

  // Whether the open task, if any, leaves `help` on; false, with the status line saying so,
  // when it does not.
  bool TaskAllows(TaskHelp help);
  // Enables the commands the open task leaves on and disables the others.
  void ApplyTaskHelps();

  ModalBoxes boxes_;
  QWidget* client_ = nullptr;
  ProgramEditor* editor_ = nullptr;
  LogView* log_ = nullptr;
  WatchGrid* watch_ = nullptr;
  QPushButton* execute_ = nullptr;
  QPushButton* stop_ = nullptr;
  QLabel* status_ = nullptr;
  Announcer* announcer_ = nullptr;
  // While Run to End presses: the spoken errors of each press and the last press's announcement.
  struct HeldSpeech {
    QStringList errors;
    QString last;
  };
  std::optional<HeldSpeech> heldSpeech_;
  QMenu* recentMenu_ = nullptr;
  QMenu* examplesMenu_ = nullptr;
  // View: the panes' items, a separator, then the theme and the language.
  QMenu* viewMenu_ = nullptr;
  QAction* viewLookSeparator_ = nullptr;
  QString lastFind_;
  std::map<ThemeId, QAction*> themeActions_;
  // View > Check While Typing, and the pause after typing it waits for.
  QAction* checkWhileTyping_ = nullptr;
  QTimer* typingPause_ = nullptr;
  std::vector<Placement> placements_;
  std::map<CommandId, QAction*> actions_;
  std::unique_ptr<DesktopWindow> window_;
  SystemFiles files_;
  std::unique_ptr<Workbench> bench_;
  int zoomPercent_ = kNormalZoom;
  // Whether the window follows the screen it is on.
  bool screenWatched_ = false;
  // The menus' font at 100%.
  QFont menuFont_;
  // The file the text comes from (its path as bytes); empty while it comes from no file.
  std::string filePath_;
  // The run's error marks as the editor shows them, each with the log line it came from, so
  // that a Step Back takes away those of the lines it removes.
  struct RunMark {
    int logLine;
    std::pair<int, QString> mark;
  };
  std::vector<RunMark> runMarks_;
  // The task open in the window, its visible cases with what they expect, and its pane.
  std::optional<TaskFile> task_;
  std::vector<PreparedCase> taskCases_;
  TaskPane* taskPane_ = nullptr;
  QAction* checkMyWork_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QAction* toggleBreakpoint_ = nullptr;
  QAction* errorCodes_ = nullptr;
  // The copy of a changed text, written by `recoveryTimer_` once typing stops; `recoveryDue_`
  // while the text changed since the copy was written.
  std::unique_ptr<RecoveryCopy> recovery_;
  QTimer* recoveryTimer_ = nullptr;
  bool recoveryDue_ = false;
  // The window closes keeping its copy and asking nothing.
  bool endingKeepingWork_ = false;
  TracePane* trace_ = nullptr;
  QAction* traceAction_ = nullptr;
  QAction* decimalAction_ = nullptr;
  QAction* stopAtErrorsAction_ = nullptr;
  QAction* predictAction_ = nullptr;
  // Run to End is pressing; Stop asks it to end, and a close waits for it.
  bool runningToEnd_ = false;
  qint64 runPaintMilliseconds_ = 100;
  bool stopRequested_ = false;
  bool closeAfterRun_ = false;
};

}  // namespace korvane::desktop
