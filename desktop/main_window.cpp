#include "desktop/main_window.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>

#include "desktop/about_dialog.h"
#include "desktop/display_text.h"
#include "desktop/file_chooser.h"
#include "desktop/fonts.h"
#include "desktop/icon_painter.h"
#include "desktop/layout.h"
#include "desktop/log_view.h"
#include "desktop/program_editor.h"
#include "desktop/var_input_dialog.h"
#include "desktop/watch_grid.h"
#include "interpreter/executor.h"
#include "interpreter/run_state.h"
#include "language/diagnostics.h"
#include "window/watch_table.h"

namespace korvane::desktop {
namespace {

// How far the font size of the panes may move from where it starts, in points.
constexpr int kSmallestFontStep = -4;
constexpr int kLargestFontStep = 24;
// Columns between two tab stops of InMemo, as in OutputMemo.
constexpr int kEditorTabWidth = kLogTabWidth;

}  // namespace

CKrv1Dlg::CKrv1Dlg(ModalBoxes boxes)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      boxes_(std::move(boxes)) {
  setWindowTitle(QStringLiteral("Korvane"));
  setWindowIcon(ApplicationIcon());
  if (!boxes_.chooser) {
    boxes_.chooser = [this](std::string_view title, std::string_view description,
                            std::string_view pattern) {
      return ChooseFileWithDialog(this, title, description, pattern);
    };
  }
  if (!boxes_.asker) {
    boxes_.asker = [this](std::string_view prompt, std::string& answer) {
      return AskForVariable(this, prompt, answer);
    };
  }
  if (!boxes_.about) {
    boxes_.about = [](QWidget* parent) {
      CAboutDlg about(parent);
      about.exec();
    };
  }
  BuildPanes();
  BuildMenus();
  window_ = std::make_unique<DesktopWindow>(*editor_, *log_, *watch_, boxes_.chooser, boxes_.asker);
  bench_ = std::make_unique<Workbench>(*window_, files_);
  SetUpWatch(*bench_);

  // Fixed size, centred on the screen.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  execute_->setFocus(Qt::OtherFocusReason);
}

CKrv1Dlg::~CKrv1Dlg() = default;

void CKrv1Dlg::BuildPanes() {
  auto* client = new QWidget(this);
  client->setFont(FixedPitchFont(QString::fromLatin1(kWindowFontFamily), kWindowFontPoints));
  const DialogBaseUnits base = BaseUnitsOf(client->font());
  client->setFixedSize(DialogRect(base, 0, 0, 395, 270).size());
  setCentralWidget(client);

  QGroupBox* inFrame = AddFrame(client, base, QStringLiteral("InMemo"), {0, 0, 210, 190});
  QGroupBox* watchFrame = AddFrame(client, base, QStringLiteral("Watch"), {215, 0, 180, 160});
  QGroupBox* buttonFrame = AddFrame(client, base, QStringLiteral("Buttons"), {215, 160, 180, 30});
  QGroupBox* outFrame = AddFrame(client, base, QStringLiteral("OutputMemo"), {0, 190, 395, 80});

  editor_ = new ProgramEditor(client);
  editor_->setObjectName(QStringLiteral("InMemo"));
  editor_->setAccessibleName(QStringLiteral("InMemo, the program"));
  editor_->setAccessibleDescription(QStringLiteral("The program text, one line per program line"));
  editor_->setTabStopDistance(kEditorTabWidth *
                              QFontMetricsF(client->font()).horizontalAdvance(QLatin1Char(' ')));
  PlaceInFrame(editor_, inFrame, base, {5, 10, 200, 175});

  watch_ = new WatchGrid(client);
  watch_->setObjectName(QStringLiteral("Watch"));
  watch_->setAccessibleName(QStringLiteral("Watch, the variables"));
  watch_->setAccessibleDescription(
      QStringLiteral("Each declared variable with its value in the 4-based system"));
  PlaceInFrame(watch_, watchFrame, base, {220, 10, 170, 145});

  execute_ = new QPushButton(QStringLiteral("Execute"), client);
  execute_->setAutoDefault(false);
  execute_->setDefault(false);
  execute_->setToolTip(QStringLiteral("Run one line of the program (F8)"));
  PlaceInFrame(execute_, buttonFrame, base, {220, 170, 80, 15});
  stop_ = new QPushButton(QStringLiteral("Stop"), client);
  stop_->setAutoDefault(false);
  stop_->setToolTip(QStringLiteral("Stop the run (Ctrl+F2)"));
  PlaceInFrame(stop_, buttonFrame, base, {310, 170, 80, 15});
  connect(execute_, &QPushButton::clicked, this, [this] { RunCommand(CommandId::kExecute); });
  connect(stop_, &QPushButton::clicked, this, [this] { RunCommand(CommandId::kStop); });

  log_ = new LogView(client);
  log_->setObjectName(QStringLiteral("OutputMemo"));
  log_->setAccessibleName(QStringLiteral("OutputMemo, the message log"));
  log_->setAccessibleDescription(
      QStringLiteral("The messages of every step; Enter on an error line shows its line"));
  PlaceInFrame(log_, outFrame, base, {5, 200, 385, 65});
  connect(log_, &LogView::lineActivated, this, &CKrv1Dlg::JumpToLineOfLog);

  setTabOrder(execute_, stop_);
  setTabOrder(stop_, editor_);
  setTabOrder(editor_, log_);
  setTabOrder(log_, watch_);

  for (QAbstractScrollArea* pane :
       {static_cast<QAbstractScrollArea*>(editor_), static_cast<QAbstractScrollArea*>(log_),
        static_cast<QAbstractScrollArea*>(watch_)}) {
    // The panes themselves too: a wheel over the line numbers reaches the editor so.
    pane->installEventFilter(this);
    pane->viewport()->installEventFilter(this);
  }
  ApplyFontSize();
}

QAction* CKrv1Dlg::AddAction(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                             const std::function<void()>& handler) {
  QAction* action = menu->addAction(text);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  connect(action, &QAction::triggered, this, handler);
  return action;
}

QAction* CKrv1Dlg::AddCommand(QMenu* menu, const QString& text, CommandId command,
                              const QKeySequence& shortcut) {
  QAction* action = AddAction(menu, text, shortcut, [this, command] { RunCommand(command); });
  actions_[command] = action;
  return action;
}

void CKrv1Dlg::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  AddCommand(file, QStringLiteral("&New Text"), CommandId::kNewText, QKeySequence::New);
  AddCommand(file, QStringLiteral("&Open Text..."), CommandId::kOpenText, QKeySequence::Open);
  AddCommand(file, QStringLiteral("&Save Text..."), CommandId::kSaveText, QKeySequence::Save);
  file->addSeparator();
  AddCommand(file, QStringLiteral("New &Log"), CommandId::kNewLog);
  AddCommand(file, QStringLiteral("Sa&ve Log..."), CommandId::kSaveLog);
  file->addSeparator();
  AddCommand(file, QStringLiteral("E&xit"), CommandId::kExit, QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
  AddCommand(tools, QStringLiteral("Syntax &Check"), CommandId::kSyntaxCheck,
             QKeySequence(Qt::CTRL | Qt::Key_F9));
  AddCommand(tools, QStringLiteral("&Optimize"), CommandId::kOptimize);
  tools->addSeparator();
  // The buttons, and the presses of Execute up to the end of the run.
  AddAction(tools, QStringLiteral("&Execute"), QKeySequence(Qt::Key_F8),
            [this] { RunCommand(CommandId::kExecute); });
  AddAction(tools, QStringLiteral("&Run to End"), QKeySequence(Qt::Key_F9), [this] { RunToEnd(); });
  AddAction(tools, QStringLiteral("&Stop"), QKeySequence(Qt::CTRL | Qt::Key_F2),
            [this] { RunCommand(CommandId::kStop); });
  tools->addSeparator();
  QAction* larger = AddAction(tools, QStringLiteral("&Larger Font"), QKeySequence::ZoomIn,
                              [this] { ChangeFontSize(1); });
  larger->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  AddAction(tools, QStringLiteral("S&maller Font"), QKeySequence::ZoomOut,
            [this] { ChangeFontSize(-1); });
  AddAction(tools, QStringLiteral("&Normal Font"), QKeySequence(Qt::CTRL | Qt::Key_0),
            [this] { ResetFontSize(); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  AddCommand(help, QStringLiteral("&About..."), CommandId::kAbout);
}

QAction* CKrv1Dlg::ActionFor(CommandId command) const {
  const auto found = actions_.find(command);
  return found == actions_.end() ? nullptr : found->second;
}

void CKrv1Dlg::RunCommand(CommandId command) {
  switch (command) {
    case CommandId::kExit:
      // No question, no saving, nothing logged: the window goes and the application ends.
      close();
      return;
    case CommandId::kAbout:
      boxes_.about(this);
      return;
    case CommandId::kExecute:
      PressExecute();
      return;
    default: {
      const int firstNew = window_->GetLogLineCount();
      RunWorkbenchCommand(*bench_, command);
      AfterCommand(firstNew);
      return;
    }
  }
}

void CKrv1Dlg::PressExecute() {
  const WatchGrid::Snapshot before = watch_->TakeSnapshot();
  const int firstNew = window_->GetLogLineCount();
  const PressResult press = Execute(*bench_);
  watch_->HighlightChangesSince(before);
  editor_->ShowRunLine(IsRunning(bench_->run) ? press.handledLine : std::nullopt);
  AfterCommand(firstNew);
}

void CKrv1Dlg::AfterCommand(int firstNewLogLine) {
  if (!IsRunning(bench_->run)) editor_->ShowRunLine(std::nullopt);
  if (window_->GetLogLineCount() > firstNewLogLine) log_->scrollToBottom();
}

void CKrv1Dlg::RunToEnd() {
  do {
    PressExecute();
  } while (IsRunning(bench_->run) && bench_->run.currentLine < bench_->run.lineCount);
}

void CKrv1Dlg::JumpToLineOfLog(int logIndex) {
  const std::optional<ErrorLineFields> error = ParseErrorLine(window_->GetLogLine(logIndex));
  if (error && error->line >= 0) editor_->GoToLine(error->line);
}

void CKrv1Dlg::ChangeFontSize(int steps) {
  fontStep_ = std::clamp(fontStep_ + steps, kSmallestFontStep, kLargestFontStep);
  ApplyFontSize();
}

void CKrv1Dlg::ResetFontSize() {
  fontStep_ = 0;
  ApplyFontSize();
}

void CKrv1Dlg::ApplyFontSize() {
  QFont paneFont =
      FixedPitchFont(QString::fromLatin1(kWindowFontFamily), kWindowFontPoints + fontStep_);
  editor_->setFont(paneFont);
  log_->setFont(paneFont);
  watch_->SetFontPoints(kWatchFontPoints + fontStep_);
}

bool CKrv1Dlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      const int delta = wheel->angleDelta().y();
      if (delta != 0) ChangeFontSize(delta > 0 ? 1 : -1);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace korvane::desktop
