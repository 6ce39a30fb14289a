// SPDX-License-Identifier: MIT
#include "desktop/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

#include "desktop/about_dialog.h"
#include "desktop/core_words.h"
#include "desktop/error_codes_dialog.h"
#include "desktop/file_chooser.h"
#include "desktop/fonts.h"
#include "desktop/icon_painter.h"
#include "desktop/latin1.h"
#include "desktop/layout.h"
#include "desktop/log_view.h"
#include "desktop/program_editor.h"
#include "desktop/recovery.h"
#include "desktop/speech.h"
#include "desktop/task_pane.h"
#include "desktop/trace_pane.h"
#include "desktop/translations.h"
#include "desktop/var_input_dialog.h"
#include "desktop/watch_grid.h"
#include "grading/task_grading.h"
#include "interpreter/executor.h"
#include "interpreter/predict.h"
#include "interpreter/run_state.h"
#include "interpreter/step_back.h"
#include "interpreter/trace.h"
#include "language/error_explanations.h"
#include "language/line_classifier.h"
#include "language/statement_kind.h"
#include "language/text_helpers.h"
#include "window/display_text.h"
#include "window/program_reader.h"
#include "window/watch_table.h"
#include "workbench/file_commands.h"
#include "workbench/program_file.h"
#include "workbench/quiet_check.h"
#include "workbench/spoken_outcome.h"

namespace korvane::desktop {
namespace {

// The client area of the window in dialog units; the status line lies below it.
constexpr int kClientWidth = 395;
// The frames of BuildPanes fill this area: InMemo's 190 plus OutputMemo's 80 make 270, and
// InMemo's 210, a gap of 5 and Watch's 180 make the 395 across. A change here needs the frames
// changed with it.
constexpr int kClientHeight = 270;

// How many files File > Recent Files lists.
constexpr int kRecentFileCount = 8;
// Where the settings keep the recent files and the zoom level.
const char* const kSettingsOrganisation = "Korvane";
const char* const kRecentFilesKey = "recentFiles";
const char* const kZoomKey = "zoomPercent";
const char* const kThemeKey = "theme";
const char* const kLastFolderKey = "lastFolder";
const char* const kLanguageKey = "language";
const char* const kTraceTableKey = "traceTableShown";
const char* const kDecimalValuesKey = "decimalValues";
const char* const kStopAtErrorsKey = "stopAtErrors";
const char* const kCheckWhileTypingKey = "checkWhileTyping";
// How long typing must pause before the text is checked, in milliseconds.
constexpr int kTypingPauseMs = 500;

// The name of a text that comes from no file, in the question about saving it.
const char* const kUntitledName = "Untitled";

// Columns between two tab stops of InMemo, as in OutputMemo.
constexpr int kEditorTabWidth = kLogTabWidth;

// How long after the latest change the recovery copy is written.
constexpr int kRecoveryDelayMs = 2000;

// The settings of this application, kept under its name.
std::unique_ptr<QSettings> OpenSettings() {
  // Callers use the object for one read or write and drop it, and QSettings writes pending changes
  // out when it is destroyed. The application name is part of where the settings lie, so it has to
  // be set before the first call, as main does before it makes the window.
  return std::make_unique<QSettings>(QString::fromLatin1(kSettingsOrganisation),
                                     QCoreApplication::applicationName());
}

// The path `bytes` as the window shows it: as the file system names it, each control byte
// escaped as the log shows it, so that a name stays one piece of one line.
QString ShownName(const std::string& bytes) {
  // The escaping works on the bytes, before they are decoded. The result is for display; opening
  // or saving needs the unescaped path.
  return QFile::decodeName(QByteArray::fromStdString(ShownPath(bytes)));
}

// The path `bytes` from the root: a relative one joined to the working folder, with "." and
// ".." steps and doubled slashes taken out (Latin-1 keeps every byte through QDir's cleaning).
std::string AbsolutePath(const std::string& bytes) {
  QString path = FromBytes(bytes);
  if (!path.startsWith(QLatin1Char('/'))) {
    path =
        FromBytes(QFile::encodeName(QDir::currentPath()).toStdString()) + QLatin1Char('/') + path;
  }
  return ToBytes(QDir::cleanPath(path));
}

// The folder of the example programs: installed beside the program, else the source tree's
// (a build run where it was built).
QString ExamplesFolder() {
  const QString installed =
      QCoreApplication::applicationDirPath() + QStringLiteral("/../share/korvane/examples");
  if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
  return QStringLiteral(KORVANE_SOURCE_EXAMPLES);
}

// The file name of the path `bytes`, as the window shows it.
QString FileNameOf(const std::string& bytes) {
  // Takes the part after the last slash, so "/tmp/a.txt" gives "a.txt"; the file need not exist.
  return QFileInfo(ShownName(bytes)).fileName();
}

// `line` for the editor's marks: nullopt for kNoLine.
std::optional<int> LineOrNone(int line) {
  return line == kNoLine ? std::nullopt : std::optional<int>(line);
}

// The font of the window's panes at `percent` of its normal size.
QFont WindowFontAt(int percent) {
  // The multiplication comes first: among integers, percent / kNormalZoom would drop the fraction,
  // 150 / 100 giving 1.
  return FixedPitchFont(QString::fromLatin1(kWindowFontFamily),
                        kWindowFontPoints * percent / kNormalZoom);
}

// The index of `percent` among the zoom levels; the normal level's for any other value.
int ZoomIndexOf(int percent) {
  const auto found = std::find(std::begin(kZoomLevels), std::end(kZoomLevels), percent);
  // kNormalZoom has to stay among kZoomLevels: it is the fallback for an unknown value, and
  // without it the index returned would lie past the end of the array.
  const auto normal = std::find(std::begin(kZoomLevels), std::end(kZoomLevels), kNormalZoom);
  return static_cast<int>(
      std::distance(std::begin(kZoomLevels), found == std::end(kZoomLevels) ? normal : found));
}

// The real question "Save changes to NAME?" over `parent`, its font at `font`.
SaveAnswer AskWhetherToSave(QWidget* parent, const QString& name, const QFont& font) {
  QMessageBox question(QMessageBox::Question, QStringLiteral("Korvane"),
                       CKrv1Dlg::tr("Save changes to %1?").arg(name),
                       QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  question.setDefaultButton(QMessageBox::Save);
  question.setFont(font);
  switch (question.exec()) {
    case QMessageBox::Save:
      return SaveAnswer::kSave;
    case QMessageBox::Discard:
      return SaveAnswer::kDiscard;
    default:
      return SaveAnswer::kCancel;
  }
}

// The real offer "Recover the unsaved changes to NAME from TIME?" over `parent`.
RecoveryAnswer AskWhetherToRecover(QWidget* parent, const QString& name, const QDateTime& time,
                                   const QFont& font) {
  QMessageBox question(QMessageBox::Question, QStringLiteral("Korvane"),
                       CKrv1Dlg::tr("Recover the unsaved changes to %1 from %2?")
                           .arg(name, QLocale().toString(time, QLocale::ShortFormat)),
                       QMessageBox::NoButton, parent);
  QPushButton* recover = question.addButton(CKrv1Dlg::tr("Recover"), QMessageBox::AcceptRole);
  // Its own words, not the standard Discard, which some themes call "Close without Saving".
  QPushButton* discard = question.addButton(CKrv1Dlg::tr("Discard"), QMessageBox::DestructiveRole);
  question.setDefaultButton(recover);
  question.setFont(font);
  question.exec();
  if (question.clickedButton() == recover) return RecoveryAnswer::kRecover;
  if (question.clickedButton() == discard) return RecoveryAnswer::kDiscard;
  return RecoveryAnswer::kLater;
}

}  // namespace

CKrv1Dlg::CKrv1Dlg(ModalBoxes boxes)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      boxes_(std::move(boxes)) {
  setWindowTitle(QStringLiteral("Korvane"));
  setWindowIcon(ApplicationIcon());
  // Every box is made when it is first needed, at the window's zoom.
  if (!boxes_.chooser) {
    boxes_.chooser = [this](std::string_view title, std::string_view description,
                            std::string_view pattern) {
      return ChooseFileWithDialog(this, title, description, pattern, ChooserStart(title));
    };
  }
  if (!boxes_.asker) {
    boxes_.asker = [this](std::string_view prompt, std::string& answer) {
      return AskForVariable(this, prompt, answer, zoomPercent_);
    };
  }
  if (!boxes_.about) {
    boxes_.about = [this](QWidget* parent) {
      CAboutDlg about(parent, zoomPercent_);
      about.exec();
    };
  }
  if (!boxes_.errorCodes) {
    boxes_.errorCodes = [this](QWidget* parent) {
      CErrorCodesDlg codes(parent);
      // At the window's zoom, as the other boxes are.
      codes.setFont(MenuFontAt(zoomPercent_));
      codes.resize(codes.size() * zoomPercent_ / kNormalZoom);
      codes.exec();
    };
  }
  if (!boxes_.saveQuestion) {
    boxes_.saveQuestion = [this](const QString& name) {
      return AskWhetherToSave(this, name, MenuFontAt(zoomPercent_));
    };
  }
  if (!boxes_.findText) {
    boxes_.findText = [this](const QString& last) -> std::optional<QString> {
      bool ok = false;
      const QString text =
          QInputDialog::getText(this, tr("Find"), tr("Find:"), QLineEdit::Normal, last, &ok);
      return ok ? std::optional<QString>(text) : std::nullopt;
    };
  }
  if (!boxes_.lineNumber) {
    boxes_.lineNumber = [this](int current, int last) -> std::optional<int> {
      bool ok = false;
      const int line = QInputDialog::getInt(
          this, tr("Go to Line"),
          tr("Line (00 to %1):").arg(QString::fromStdString(LineNumberText(last))), current, 0,
          last, 1, &ok);
      return ok ? std::optional<int>(line) : std::nullopt;
    };
  }
  if (!boxes_.recoveryQuestion) {
    boxes_.recoveryQuestion = [this](const QString& name, const QDateTime& time) {
      return AskWhetherToRecover(this, name, time, MenuFontAt(zoomPercent_));
    };
  }
  BuildPanes();
  BuildMenus();
  // The theme chosen before, or the one that follows the desktop.
  const std::optional<ThemeId> chosen =
      ThemeNamed(OpenSettings()->value(QString::fromLatin1(kThemeKey)).toString());
  const ThemeId theme = chosen.value_or(ThemeFollowing(DesktopPalette()));
  ApplyTheme(theme);
  editor_->FollowTheme();
  themeActions_.at(theme)->setChecked(true);
  // The asker shows the run at the line that asks before the dialog opens.
  VariableAsker asker = [this](std::string_view prompt, std::string& answer) {
    BeforeAsking(prompt);
    return boxes_.asker(prompt, answer);
  };
  window_ =
      std::make_unique<DesktopWindow>(*editor_, *log_, *watch_, boxes_.chooser, std::move(asker));
  bench_ = std::make_unique<Workbench>(*window_, files_);
  SetUpWatch(*bench_);
  trace_ = new TracePane(*bench_, this);
  connect(trace_, &TracePane::rowChosen, this, &CKrv1Dlg::GoBackToPress);
  BuildViewMenu();
  // The menus' shortcuts work in the Trace Table window too (F8 presses from there).
  for (QAction* menu : menuBar()->actions()) {
    if (menu->menu() != nullptr) trace_->addActions(menu->menu()->actions());
  }

  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // The level chosen before (100% at first), or the largest below it at which the window fits
  // its screen; the level chosen stays remembered for a larger screen.
  const int remembered = ZoomIndexOf(OpenSettings()->value(QString::fromLatin1(kZoomKey)).toInt());
  zoomPercent_ = FittingZoom(kZoomLevels[remembered]);
  // The panes are laid out at 100% already; only another level lays them out again.
  if (zoomPercent_ == kNormalZoom) {
    TakeFixedSizeCentred();
  } else {
    ApplyZoom();
  }
  status_->setText(CoreWords::RunStatus(RunStatusOf(*bench_)));
  execute_->setFocus(Qt::OtherFocusReason);

  recovery_ = std::make_unique<RecoveryCopy>(RecoveryFolder());
  recoveryTimer_ = new QTimer(this);
  recoveryTimer_->setSingleShot(true);
  recoveryTimer_->setInterval(kRecoveryDelayMs);
  connect(recoveryTimer_, &QTimer::timeout, this, &CKrv1Dlg::KeepRecoveryCopy);
  connect(editor_->document(), &QTextDocument::contentsChanged, this, [this] {
    if (!editor_->document()->isModified()) return;
    recoveryDue_ = true;
    recoveryTimer_->start();
  });
  connect(editor_->document(), &QTextDocument::modificationChanged, this, [this](bool changed) {
    if (changed) return;
    // Saved, or a new or opened text: nothing is left to recover.
    recoveryTimer_->stop();
    recoveryDue_ = false;
    recovery_->Remove();
  });
}

void CKrv1Dlg::BuildViewMenu() {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  // Between Tools and Help.
  // The panes' items, before the look of the window.
  QMenu* view = viewMenu_;
  traceAction_ = AddAction(view, tr("&Trace Table"), QKeySequence(Qt::CTRL | Qt::Key_T),
                           [this] { ShowTraceTable(traceAction_->isChecked()); });
  traceAction_->setCheckable(true);
  decimalAction_ = AddAction(view, tr("&Decimal Values"), {},
                             [this] { ShowDecimalValues(decimalAction_->isChecked()); });
  decimalAction_->setCheckable(true);
  checkWhileTyping_ = view->addAction(tr("Check While T&yping"));
  checkWhileTyping_->setCheckable(true);
  checkWhileTyping_->setChecked(
      settings->value(QString::fromLatin1(kCheckWhileTypingKey), false).toBool());
  connect(checkWhileTyping_, &QAction::toggled, this, [this](bool on) {
    OpenSettings()->setValue(QString::fromLatin1(kCheckWhileTypingKey), on);
    typingPause_->stop();
    if (on) {
      CheckWhileTyping();
    } else {
      editor_->ClearErrorMarks(ErrorSource::kCheck);
    }
  });
  for (QAction* item : {traceAction_, decimalAction_, checkWhileTyping_}) {
    view->removeAction(item);
    view->insertAction(viewLookSeparator_, item);
  }
  if (settings->value(QString::fromLatin1(kDecimalValuesKey), false).toBool()) {
    ShowDecimalValues(true);
  }
  if (settings->value(QString::fromLatin1(kTraceTableKey), false).toBool()) ShowTraceTable(true);
  stopAtErrorsAction_->setChecked(
      settings->value(QString::fromLatin1(kStopAtErrorsKey), true).toBool());
}

void CKrv1Dlg::ShowTraceTable(bool show) {
  traceAction_->setChecked(show);
  OpenSettings()->setValue(QString::fromLatin1(kTraceTableKey), show);
  if (!show) {
    trace_->hide();
    return;
  }
  if (!trace_->isVisible()) {
    // Beside the window: on its right, else below it, else on its left, where the screen has
    // room; the workbench keeps the keyboard.
    const QRect frame = frameGeometry();
    const QSize size = trace_->frameGeometry().size();
    const QPoint gap(8, 8);
    const QPoint places[] = {frame.topRight() + QPoint(gap.x(), 0),
                             frame.bottomLeft() + QPoint(0, gap.y()),
                             frame.topLeft() - QPoint(size.width() + gap.x(), 0)};
    QPoint place = places[0];
    if (const QScreen* on = screen()) {
      const QRect room = on->availableGeometry();
      const auto fits = [&](const QPoint& at) { return room.contains(QRect(at, size)); };
      const auto found = std::find_if(std::begin(places), std::end(places), fits);
      place = found != std::end(places) ? *found : room.topLeft();
    }
    trace_->move(place);
    trace_->setAttribute(Qt::WA_ShowWithoutActivating);
    trace_->show();
  }
  trace_->Refresh();
}

void CKrv1Dlg::ShowDecimalValues(bool show) {
  decimalAction_->setChecked(show);
  OpenSettings()->setValue(QString::fromLatin1(kDecimalValuesKey), show);
  watch_->ShowDecimalColumn(show);
  trace_->SetDecimal(show);
}

void CKrv1Dlg::Predicting(bool on) {
  predictAction_->setChecked(on);
  if (on) ShowTraceTable(true);
  trace_->ShowPredictionFields(on, on ? LettersTheNextPressWrites(*bench_) : 0);
}

void CKrv1Dlg::ShowNarration() {
  if (trace_->isVisible()) trace_->Refresh();
  // The status line's detail: its tooltip, and its description for a screen reader.
  const std::optional<Phrase> latest = LatestNarrationOf(*bench_);
  const QString narration = latest ? CoreWords::Words(*latest) : QString();
  if (status_->accessibleDescription() != narration) {
    status_->setAccessibleDescription(narration);
    status_->setToolTip(narration);
  }
}

void CKrv1Dlg::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The focus shows from the start, not only once the keyboard has moved it.
  setAttribute(Qt::WA_KeyboardFocusChange);
  // On another screen (or the same at another scale) the window still fits.
  if (!screenWatched_ && windowHandle() != nullptr) {
    screenWatched_ = true;
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { FitToScreen(); });
  }
}

CKrv1Dlg::~CKrv1Dlg() {
  // The pane hides as the window goes: the window no longer follows it.
  if (taskPane_ != nullptr) taskPane_->disconnect(this);
}

void CKrv1Dlg::BuildPanes() {
  client_ = new QWidget(this);
  client_->setFont(FixedPitchFont(QString::fromLatin1(kWindowFontFamily), kWindowFontPoints));
  const DialogBaseUnits base = BaseUnitsOf(client_->font());
  client_->setFixedSize(DialogRect(base, 0, 0, kClientWidth, kClientHeight).size());
  setCentralWidget(client_);

  const auto frame = [&](const QString& title, const QRect& units) {
    QGroupBox* box = AddFrame(client_, base, title, units);
    placements_.push_back({box, nullptr, units});
    return box;
  };
  const auto place = [&](QWidget* control, QGroupBox* box, const QRect& units) {
    PlaceInFrame(control, box, base, units);
    placements_.push_back({control, box, units});
  };
  QGroupBox* inFrame = frame(QStringLiteral("InMemo"), {0, 0, 210, 190});
  QGroupBox* watchFrame = frame(QStringLiteral("Watch"), {215, 0, 180, 160});
  QGroupBox* buttonFrame = frame(QStringLiteral("Buttons"), {215, 160, 180, 30});
  QGroupBox* outFrame = frame(QStringLiteral("OutputMemo"), {0, 190, 395, 80});

  editor_ = new ProgramEditor(client_);
  editor_->setObjectName(QStringLiteral("InMemo"));
  editor_->setAccessibleName(tr("InMemo, the program"));
  editor_->setAccessibleDescription(tr("The program text, one line per program line"));
  editor_->setTabStopDistance(8 *
                              QFontMetricsF(client_->font()).horizontalAdvance(QLatin1Char(' ')));
  place(editor_, inFrame, {5, 10, 200, 175});
  connect(editor_, &ProgramEditor::editRefused, this,
          [this] { ShowStatusMessage(CoreWords::EditRefused()); });
  connect(editor_->document(), &QTextDocument::modificationChanged, this, [this](bool changed) {
    if (filePath_.empty()) {
      UpdateCaption();
    } else {
      setWindowModified(changed);
    }
  });
  typingPause_ = new QTimer(this);
  typingPause_->setSingleShot(true);
  typingPause_->setInterval(kTypingPauseMs);
  connect(typingPause_, &QTimer::timeout, this, [this] { CheckWhileTyping(); });
  connect(editor_->document(), &QTextDocument::contentsChanged, this, [this] {
    if (checkWhileTyping_ != nullptr && checkWhileTyping_->isChecked()) typingPause_->start();
  });

  watch_ = new WatchGrid(client_);
  watch_->setObjectName(QStringLiteral("Watch"));
  watch_->setAccessibleName(tr("Watch, the variables"));
  watch_->setAccessibleDescription(
      tr("Each declared variable with its value in the 4-based system"));
  place(watch_, watchFrame, {220, 10, 170, 145});

  execute_ = new QPushButton(tr("Execute"), client_);
  execute_->setAutoDefault(false);
  execute_->setDefault(false);
  execute_->setToolTip(tr("Run one line of the program (F8)"));
  place(execute_, buttonFrame, {220, 170, 80, 15});
  stop_ = new QPushButton(tr("Stop"), client_);
  stop_->setAutoDefault(false);
  stop_->setToolTip(tr("Stop the run (Ctrl+F2)"));
  place(stop_, buttonFrame, {310, 170, 80, 15});
  connect(execute_, &QPushButton::clicked, this, [this] { RunCommand(CommandId::kExecute); });
  connect(stop_, &QPushButton::clicked, this, [this] { RunCommand(CommandId::kStop); });

  log_ = new LogView(client_);
  log_->setObjectName(QStringLiteral("OutputMemo"));
  log_->setAccessibleName(tr("OutputMemo, the message log"));
  log_->setAccessibleDescription(
      tr("The messages of every step; Enter on an error line shows its line"));
  place(log_, outFrame, {5, 200, 385, 65});
  connect(log_, &LogView::lineActivated, this, &CKrv1Dlg::JumpToLineOfLog);

  announcer_ = new Announcer(this);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("Status"));
  status_->setTextFormat(Qt::PlainText);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(status_, 1);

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
}

QAction* CKrv1Dlg::AddAction(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                             const std::function<void()>& handler) {
  QAction* action = menu->addAction(text);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  // The shortcut works wherever the focus is within the window, the program editor included.
  action->setShortcutContext(Qt::WindowShortcut);
  connect(action, &QAction::triggered, this, handler);
  return action;
}

QAction* CKrv1Dlg::AddCommand(QMenu* menu, const QString& text, CommandId command,
                              const QKeySequence& shortcut) {
  QAction* action = AddAction(menu, text, shortcut, [this, command] { RunCommand(command); });
  // Remembered for ActionFor. Entries made with AddAction alone are not, so ActionFor does not
  // find them.
  actions_[command] = action;
  return action;
}

void CKrv1Dlg::BuildMenus() {
  menuFont_ = menuBar()->font();
  QMenu* file = menuBar()->addMenu(tr("&File"));
  AddCommand(file, tr("&New Text"), CommandId::kNewText, QKeySequence::New);
  AddCommand(file, tr("&Open Text..."), CommandId::kOpenText, QKeySequence::Open);
  AddCommand(file, tr("&Save Text..."), CommandId::kSaveText, QKeySequence::Save);
  fileMenu_ = file;
  AddAction(file, tr("Open &Task..."), {}, [this] {
    if (const std::optional<std::string> path =
            boxes_.chooser("Open Task", "Korvane tasks (*.kvt)", "*.kvt")) {
      OpenTask(*path);
    }
  });
  // Filled each time it opens, so nothing of it is read before it is first used.
  recentMenu_ = file->addMenu(tr("&Recent Files"));
  connect(recentMenu_, &QMenu::aboutToShow, this, &CKrv1Dlg::FillRecentMenu);
  examplesMenu_ = file->addMenu(tr("E&xamples"));
  connect(examplesMenu_, &QMenu::aboutToShow, this, &CKrv1Dlg::FillExamplesMenu);
  file->addSeparator();
  AddCommand(file, tr("New &Log"), CommandId::kNewLog);
  AddCommand(file, tr("Sa&ve Log..."), CommandId::kSaveLog);
  file->addSeparator();
  AddCommand(file, tr("E&xit"), CommandId::kExit, QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  AddAction(edit, tr("&Find..."), QKeySequence::Find, [this] { Find(); });
  AddAction(edit, tr("Find &Next"), QKeySequence::FindNext, [this] { FindNext(); });
  AddAction(edit, tr("&Go to Line..."), QKeySequence(Qt::CTRL | Qt::Key_G), [this] { GoToLine(); });

  QMenu* tools = menuBar()->addMenu(tr("&Tools"));
  AddCommand(tools, tr("Syntax &Check"), CommandId::kSyntaxCheck,
             QKeySequence(Qt::CTRL | Qt::Key_F9));
  AddCommand(tools, tr("&Optimize"), CommandId::kOptimize);
  tools->addSeparator();
  // The buttons, and the presses of Execute up to the end of the run.
  AddAction(tools, tr("&Execute"), QKeySequence(Qt::Key_F8),
            [this] { RunCommand(CommandId::kExecute); });
  AddCommand(tools, tr("Step &Back"), CommandId::kStepBack, QKeySequence(Qt::SHIFT | Qt::Key_F8));
  AddAction(tools, tr("&Run to End"), QKeySequence(Qt::Key_F9), [this] { RunToEnd(); });
  AddAction(tools, tr("Run to C&ursor"), QKeySequence(Qt::Key_F4), [this] { RunToCursor(); });
  AddAction(tools, tr("&Stop"), QKeySequence(Qt::CTRL | Qt::Key_F2),
            [this] { RunCommand(CommandId::kStop); });
  stopAtErrorsAction_ = AddAction(tools, tr("Stop at &Errors"), {}, [this] {
    OpenSettings()->setValue(QString::fromLatin1(kStopAtErrorsKey),
                             stopAtErrorsAction_->isChecked());
  });
  stopAtErrorsAction_->setCheckable(true);
  stopAtErrorsAction_->setChecked(true);
  predictAction_ = AddAction(tools, tr("&Predict"), QKeySequence(Qt::CTRL | Qt::Key_P),
                             [this] { Predicting(predictAction_->isChecked()); });
  predictAction_->setCheckable(true);
  tools->addSeparator();
  toggleBreakpoint_ = AddAction(tools, tr("Toggle &Breakpoint"), QKeySequence(Qt::Key_F2),
                                [this] { ToggleBreakpointAtCursor(); });
  tools->addSeparator();
  checkMyWork_ = AddAction(tools, tr("Check &My Work"), QKeySequence(Qt::CTRL | Qt::Key_F5),
                           [this] { CheckMyWork(); });
  tools->addSeparator();
  QAction* larger = AddAction(tools, tr("Zoom &In"), QKeySequence::ZoomIn, [this] { Zoom(1); });
  larger->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  AddAction(tools, tr("Zoom O&ut"), QKeySequence::ZoomOut, [this] { Zoom(-1); });
  AddAction(tools, tr("&Normal Size"), QKeySequence(Qt::CTRL | Qt::Key_0), [this] { ResetZoom(); });

  QMenu* view = viewMenu_ = menuBar()->addMenu(tr("&View"));
  viewLookSeparator_ = view->addSeparator();
  QMenu* themes = view->addMenu(tr("&Theme"));
  auto* themeGroup = new QActionGroup(this);
  for (const ThemeId id : kThemeIds) {
    QAction* item = AddAction(themes, ThemeLabel(id), {}, [this, id] { ChooseTheme(id); });
    item->setCheckable(true);
    themeGroup->addAction(item);
    themeActions_[id] = item;
  }

  // The language of the window, from the next start on; the system's until one is chosen.
  QMenu* languages = view->addMenu(tr("&Language"));
  auto* languageGroup = new QActionGroup(this);
  const QString chosen = ChosenLanguage();
  QStringList choices{QString()};
  choices.append(WindowLanguages());
  for (const QString& language : choices) {
    const QString label = language.isEmpty() ? tr("&System Default") : LanguageName(language);
    QAction* item = AddAction(languages, label, {}, [this, language] {
      OpenSettings()->setValue(QString::fromLatin1(kLanguageKey), language);
      ShowStatusMessage(tr("The language changes when Korvane starts again"));
    });
    item->setCheckable(true);
    item->setChecked(language == chosen);
    languageGroup->addAction(item);
  }

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  errorCodes_ = AddAction(help, tr("&Error Codes..."), {}, [this] {
    if (TaskAllows(TaskHelp::kExplanations)) boxes_.errorCodes(this);
  });
  AddCommand(help, tr("&About..."), CommandId::kAbout);
}

QString CKrv1Dlg::ChosenLanguage() {
  return OpenSettings()->value(QString::fromLatin1(kLanguageKey)).toString();
}

QString CKrv1Dlg::ThemeLabel(ThemeId id) {
  switch (id) {
    case ThemeId::kDark:
      return tr("&Dark");
    case ThemeId::kHighContrast:
      return tr("&High Contrast");
    case ThemeId::kLight:
      break;
  }
  return tr("&Light");
}

// Null for a command that AddCommand did not register; that includes kExecute and kStop, whose
// menu entries come from AddAction.
QAction* CKrv1Dlg::ActionFor(CommandId command) const {
  const auto found = actions_.find(command);
  return found == actions_.end() ? nullptr : found->second;
}

void CKrv1Dlg::RunCommand(CommandId command) {
  KeepRecoveryCopy();
  // While Run to End presses, Stop ends it and nothing else is taken.
  if (runningToEnd_) {
    if (command == CommandId::kStop) stopRequested_ = true;
    return;
  }
  switch (command) {
    case CommandId::kExit:
      // The window goes and the application ends, after the question about a changed text.
      close();
      return;
    case CommandId::kAbout:
      boxes_.about(this);
      return;
    case CommandId::kNewText:
    case CommandId::kOpenText:
      if (!SettleChanges()) return;
      break;
    case CommandId::kExecute:
      // What the learner expects of this press goes with it.
      if (predictAction_->isChecked()) {
        for (const auto& [letter, text] : trace_->TypedPredictions()) {
          Predict(*bench_, letter, text);
        }
      }
      break;
    case CommandId::kStepBack:
      if (!TaskAllows(TaskHelp::kStepBack)) return;
      break;
    case CommandId::kOptimize:
      if (!TaskAllows(TaskHelp::kOptimize)) return;
      break;
    default:
      break;
  }
  Show(korvane::RunCommand(*bench_, command));
}

void CKrv1Dlg::StepBack() {
  RunCommand(CommandId::kStepBack);
}

void CKrv1Dlg::GoBackToPress(std::size_t presses) {
  if (runningToEnd_ || presses == RunTraceRows(*bench_).size()) return;
  if (!CanGoBackTo(*bench_, presses)) {
    ShowStatusMessage(CoreWords::StepBackRefusal(StepBackOutcome::kForgotten));
    return;
  }
  // The last Step Back's outcome shows the state they leave: its log, marks and Watch marks.
  Outcome back;
  while (RunTraceRows(*bench_).size() > presses) {
    back = korvane::RunCommand(*bench_, CommandId::kStepBack);
  }
  Show(std::move(back));
}

Outcome CKrv1Dlg::Show(Outcome outcome) {
  // While a task turns the explanations off, no mark, tooltip or announcement gives them.
  if (task_ && !task_->Allows(TaskHelp::kExplanations)) {
    for (ErrorLineWritten& error : outcome.errors) error.explanation = {};
  }
  if (!outcome.reason.empty()) {
    // The command did nothing: only the status line says why, and so does the screen reader.
    ShowStatusMessage(CoreWords::Reason(outcome));
    if (!heldSpeech_) announcer_->Announce(CoreWords::Spoken(outcome, *window_));
    return outcome;
  }
  const bool done = outcome.file && outcome.file->kind == FileOutcome::Kind::kDone;
  if (done) {
    // The choosers start in the folder of the file last opened or saved.
    OpenSettings()->setValue(
        QString::fromLatin1(kLastFolderKey),
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(AbsolutePath(outcome.file->path))))
            .absolutePath());
  }
  if (done && outcome.command != CommandId::kSaveLog) TakeFile(outcome.file->path);
  if (outcome.command == CommandId::kNewText) {
    filePath_.clear();
    editor_->document()->setModified(false);
    UpdateCaption();
  }
  ShowErrorMarks(outcome);
  for (const ErrorLineWritten& error : outcome.errors) {
    log_->MarkErrorLine(error.logLine,
                        error.explanation.empty() ? QString() : CoreWords::Explanation(error.code));
  }
  for (const WatchRowShown& row : outcome.watchRows) watch_->SetDecimalTip(row.row, row.decimal);
  if (outcome.watchMarks) {
    watch_->HighlightRows(outcome.markedRows);
    if (outcome.press) watch_->ShowFirstChange();
  }
  if (outcome.running && (outcome.press || outcome.stepBack)) {
    editor_->ShowRunLine(LineOrNone(outcome.runLine));
    editor_->ShowNextLine(LineOrNone(outcome.nextLine));
  } else if (!outcome.running) {
    editor_->ShowRunLine(std::nullopt);
    editor_->ShowNextLine(std::nullopt);
  }
  if (outcome.logLineEnd > outcome.firstLogLine) log_->scrollToBottom();
  status_->setText(outcome.runStatus ? CoreWords::RunStatus(*outcome.runStatus)
                                     : FromBytes(outcome.status));
  // A screen reader announces the press: its line and the values it changed. Without changes
  // the label's own text is its accessible name.
  SetSpokenStatus(outcome.runStatus && !outcome.changedValues.empty()
                      ? CoreWords::SpokenRunStatus(*outcome.runStatus, outcome.changedValues)
                      : QString());
  if (heldSpeech_) {
    // Run to End speaks once, at its end; the errors of the presses before it are kept.
    heldSpeech_->errors.append(CoreWords::SpokenErrors(outcome));
    heldSpeech_->last = CoreWords::Spoken(outcome, *window_);
  } else {
    announcer_->Announce(CoreWords::Spoken(outcome, *window_));
  }
  ShowNarration();
  if (predictAction_->isChecked() && (outcome.press || outcome.stepBack)) Predicting(true);
  return outcome;
}

void CKrv1Dlg::ShowErrorMarks(const Outcome& outcome) {
  // An error line marks the line it names; one that names none marks nothing.
  std::vector<std::pair<int, QString>> marks;
  std::vector<int> logLines;
  for (const ErrorLineWritten& error : outcome.errors) {
    if (error.programLine == kNoLine || error.likely) continue;
    QString text = FromBytes(error.text);
    if (!error.explanation.empty()) {
      text.append(QLatin1Char('\n')).append(CoreWords::Explanation(error.code));
    }
    marks.emplace_back(error.programLine, std::move(text));
    logLines.push_back(error.logLine);
  }
  switch (outcome.marks) {
    case ErrorMarks::kKept:
      return;
    case ErrorMarks::kReplaceCheck:
      editor_->ClearErrorMarks(ErrorSource::kCheck);
      editor_->AddErrorMarks(ErrorSource::kCheck, marks);
      return;
    case ErrorMarks::kReplaceRun:
      runMarks_.clear();
      editor_->ClearErrorMarks(ErrorSource::kRun);
      break;
    case ErrorMarks::kAddToRun:
      break;
    case ErrorMarks::kTrimRun: {
      std::erase_if(runMarks_,
                    [&outcome](const RunMark& mark) { return mark.logLine >= outcome.logLineEnd; });
      editor_->ClearErrorMarks(ErrorSource::kRun);
      for (const RunMark& mark : runMarks_) marks.push_back(mark.mark);
      editor_->AddErrorMarks(ErrorSource::kRun, marks);
      return;
    }
  }
  for (std::size_t i = 0; i < marks.size(); ++i) runMarks_.push_back({logLines[i], marks[i]});
  if (!marks.empty()) editor_->AddErrorMarks(ErrorSource::kRun, marks);
}

void CKrv1Dlg::CheckWhileTyping() {
  // The marks of a Syntax Check, from the same check, with nothing written to the log.
  Outcome checked;
  checked.command = CommandId::kSyntaxCheck;
  checked.errors = CheckWithoutLog(*window_);
  checked.marks = ErrorMarks::kReplaceCheck;
  ShowErrorMarks(checked);
}

void CKrv1Dlg::RunToEnd() {
  // Without a one-off line, breakpoints still stop the run.
  RunUntil(std::nullopt);
}

void CKrv1Dlg::RunToCursor() {
  // The block number counts from 0, as the run's lines do. The line serves as a stop for this one
  // run and sets no breakpoint.
  RunUntil(editor_->textCursor().blockNumber());
}

void CKrv1Dlg::RunUntil(std::optional<int> oneOff) {
  if (runningToEnd_) return;
  const auto stopsBefore = [this, oneOff](int next) {
    return next != kNoLine && (editor_->HasBreakpoint(next) || next == oneOff);
  };
  KeepRecoveryCopy();
  runningToEnd_ = true;
  stopRequested_ = false;
  heldSpeech_.emplace();
  // The panes take what the presses write at each paint.
  window_->Hold(true);
  // The presses made since the last paint, shown as one at the next.
  Outcome unshown;
  QString stoppedAt;
  QElapsedTimer sincePaint;
  sincePaint.start();
  for (;;) {
    const std::size_t errorsBefore = unshown.press ? unshown.errors.size() : 0;
    const PressOutcome& press = AddPress(*bench_, unshown);
    const bool goesOn =
        IsRunning(bench_->run) && !IsPastTheLastLine(bench_->run) && !stopsBefore(press.nextLine);
    if (goesOn && unshown.errors.size() > errorsBefore && stopAtErrorsAction_->isChecked()) {
      stoppedAt = tr("Run to End stopped at an error: %1")
                      .arg(FromBytes(unshown.errors[errorsBefore].text));
    }
    if (!goesOn || !stoppedAt.isEmpty()) break;
    if (sincePaint.elapsed() >= runPaintMilliseconds_) {
      window_->ShowHeld();
      FinishPresses(*bench_, unshown);
      Show(std::exchange(unshown, Outcome{}));
      QCoreApplication::processEvents();
      sincePaint.restart();
      if (stopRequested_ || closeAfterRun_) break;
    }
  }
  window_->Hold(false);
  if (unshown.press) {
    FinishPresses(*bench_, unshown);
    Show(std::move(unshown));
  }
  runningToEnd_ = false;
  if (stopRequested_) RunCommand(CommandId::kStop);
  stopRequested_ = false;
  if (!stoppedAt.isEmpty()) ShowStatusMessage(stoppedAt);
  // Where the run stands, with the errors of the presses shown before the last.
  QStringList spoken{heldSpeech_->last};
  if (!heldSpeech_->errors.isEmpty()) heldSpeech_->errors.removeLast();
  heldSpeech_->errors.removeAll(QString());
  spoken.append(heldSpeech_->errors);
  heldSpeech_.reset();
  if (!stoppedAt.isEmpty()) spoken.prepend(stoppedAt);
  announcer_->Announce(spoken.join(QStringLiteral(". ")));
  if (closeAfterRun_) close();
}

void CKrv1Dlg::ToggleBreakpointAtCursor() {
  if (!TaskAllows(TaskHelp::kBreakpoints)) return;
  editor_->ToggleBreakpoint(editor_->textCursor().blockNumber());
}

bool CKrv1Dlg::OpenTask(const std::string& path) {
  std::istringstream none;
  TaskFileRead read = ReadTaskFile(path, none);
  if (!read.ok) {
    ShowStatusMessage(CoreWords::Words(read.words));
    return false;
  }
  TaskPrepared prepared = PrepareTaskCases(read.task, path, TaskCases::kVisible);
  if (!prepared.ok) {
    ShowStatusMessage(CoreWords::Words(prepared.words));
    return false;
  }
  task_ = std::move(read.task);
  taskCases_ = std::move(prepared.cases);
  if (taskPane_ == nullptr) {
    taskPane_ = new TaskPane(this);
    addDockWidget(Qt::RightDockWidgetArea, taskPane_);
    connect(taskPane_, &TaskPane::lineActivated, this,
            [this](int line) { editor_->GoToLine(line); });
    // The window takes the pane's width while it shows, and gives it back when hidden.
    connect(taskPane_, &QDockWidget::visibilityChanged, this, [this] { TakeFixedSizeCentred(); });
    QAction* shown = taskPane_->toggleViewAction();
    shown->setText(tr("Task &Pane"));
    fileMenu_->insertAction(recentMenu_->menuAction(), shown);
  }
  taskPane_->ShowTask(*task_);
  taskPane_->show();
  ApplyTaskHelps();
  const QString notice = ShownTurnedOffNotice(*task_);
  const QString title = tr("Task: %1").arg(FromBytes(task_->title));
  ShowStatusMessage(notice.isEmpty() ? title : tr("%1. %2").arg(title, notice));
  return true;
}

void CKrv1Dlg::CheckMyWork() {
  if (!task_) {
    ShowStatusMessage(tr("Open a task first: File > Open Task..."));
    return;
  }
  if (!TaskAllows(TaskHelp::kCheckMyWork)) return;
  std::string text;
  std::string buffer;
  for (int i = 0; i < window_->GetProgramLineCount(); ++i) {
    if (i > 0) text += '\n';
    text += window_->GetProgramLineView(i, buffer);
  }
  const WorkChecked checked =
      korvane::CheckMyWork(text, taskCases_, task_->HiddenCount(), task_->maxPresses);
  taskPane_->ShowResults(checked);
  ShowStatusMessage(tr("%1 of %2 visible cases passed").arg(checked.passed).arg(checked.visible));
}

bool CKrv1Dlg::TaskAllows(TaskHelp help) {
  if (!task_ || task_->Allows(help)) return true;
  ShowStatusMessage(ShownTurnedOffNotice(*task_));
  return false;
}

void CKrv1Dlg::ApplyTaskHelps() {
  const auto allows = [this](TaskHelp help) { return !task_ || task_->Allows(help); };
  if (QAction* stepBack = ActionFor(CommandId::kStepBack)) {
    stepBack->setEnabled(allows(TaskHelp::kStepBack));
  }
  if (QAction* optimize = ActionFor(CommandId::kOptimize)) {
    optimize->setEnabled(allows(TaskHelp::kOptimize));
  }
  toggleBreakpoint_->setEnabled(allows(TaskHelp::kBreakpoints));
  errorCodes_->setEnabled(allows(TaskHelp::kExplanations));
  checkMyWork_->setEnabled(allows(TaskHelp::kCheckMyWork));
  editor_->AllowBreakpoints(allows(TaskHelp::kBreakpoints));
  log_->ShowExplanations(allows(TaskHelp::kExplanations));
}

void CKrv1Dlg::JumpToLineOfLog(int logIndex) {
  const std::optional<ErrorLineWritten> error = ErrorLineAt(*bench_, logIndex);
  if (!error) return;
  if (error->programLine != kNoLine) {
    editor_->GoToLine(error->programLine);
  } else {
    ShowStatusMessage(CoreWords::NoTarget());
  }
}

void CKrv1Dlg::SetSpokenStatus(const QString& spoken) {
  // An unchanged name is left alone, so assistive technology is not told of a change that did not
  // happen.
  if (status_->accessibleName() != spoken) status_->setAccessibleName(spoken);
}

void CKrv1Dlg::ShowStatusMessage(const QString& text) {
  status_->setText(text);
  // Drops the spoken text of an earlier press, which would otherwise hide this message from a
  // screen reader.
  SetSpokenStatus(QString());
}

void CKrv1Dlg::BeforeAsking(std::string_view prompt) {
  // The dialog's first paint shows the line.
  editor_->ShowRunLineSoon(bench_->run.currentLine);
  log_->ScrollToBottomSoon();
  ShowStatusMessage(tr("Waiting for the value of <%1> (line %2)")
                        .arg(FromBytes(AskedLetter(prompt)),
                             QString::fromStdString(LineNumberText(bench_->run.currentLine))));
}

// Asks before the text is replaced or the window closes; true means the caller may go on. Discard
// leaves the modified flag as it is, since the caller then replaces the text or closes.
bool CKrv1Dlg::SettleChanges() {
  if (!editor_->document()->isModified()) return true;
  const QString name =
      filePath_.empty() ? QString::fromLatin1(kUntitledName) : FileNameOf(filePath_);
  switch (boxes_.saveQuestion(name)) {
    case SaveAnswer::kSave:
      // A save that fails or is given up returns false, which stops the caller too, so the unsaved
      // text stays.
      return SaveTextCommand();
    case SaveAnswer::kDiscard:
      return true;
    case SaveAnswer::kCancel:
      break;
  }
  return false;
}

bool CKrv1Dlg::SaveTextCommand() {
  const Outcome outcome = Show(korvane::RunCommand(*bench_, CommandId::kSaveText));
  return outcome.file && outcome.file->kind == FileOutcome::Kind::kDone;
}

void CKrv1Dlg::OpenFile(const std::string& path) {
  KeepRecoveryCopy();
  if (!SettleChanges()) return;
  const Outcome outcome = Show(korvane::RunCommand(*bench_, CommandId::kOpenText, path));
  if (outcome.file && outcome.file->kind != FileOutcome::Kind::kDone) ForgetRecent(path);
}

void CKrv1Dlg::TakeFile(const std::string& path) {
  filePath_ = path;
  // The text has just been read from the file or written to it, so it counts as unchanged from
  // here on.
  editor_->document()->setModified(false);
  UpdateCaption();
  RememberRecent(path);
}

void CKrv1Dlg::UpdateCaption() {
  if (filePath_.empty()) {
    // "Korvane", and "Korvane*" once the text is changed; the title holds no mark to place.
    setWindowModified(false);
    setWindowTitle(editor_->document()->isModified() ? QStringLiteral("Korvane*")
                                                     : QStringLiteral("Korvane"));
    return;
  }
  setWindowTitle(QStringLiteral("%1[*] \u2014 Korvane").arg(FileNameOf(filePath_)));
  setWindowModified(editor_->document()->isModified());
}

QString CKrv1Dlg::ChooserStart(std::string_view title) const {
  QString lastFolder = OpenSettings()->value(QString::fromLatin1(kLastFolderKey)).toString();
  if (filePath_.empty() || title == kSaveLogChooser.title) return lastFolder;
  QString path = QFile::decodeName(QByteArray::fromStdString(filePath_));
  if (title == kSaveTextChooser.title) return path;
  if (title == kOpenTextChooser.title) return QFileInfo(path).absolutePath();
  return lastFolder;
}

std::vector<std::string> CKrv1Dlg::RecentFiles() const {
  std::vector<std::string> files;
  for (const QString& path :
       OpenSettings()->value(QString::fromLatin1(kRecentFilesKey)).toStringList()) {
    files.push_back(ToBytes(path));
  }
  return files;
}

void CKrv1Dlg::RememberRecent(const std::string& path) {
  QStringList files = OpenSettings()->value(QString::fromLatin1(kRecentFilesKey)).toStringList();
  // As the file system names it from anywhere, so that the entry works from any folder and a
  // file opened by another way of writing its path is listed once.
  const QString entry = FromBytes(AbsolutePath(path));
  files.removeAll(entry);
  files.prepend(entry);
  while (files.size() > kRecentFileCount) files.removeLast();
  OpenSettings()->setValue(QString::fromLatin1(kRecentFilesKey), files);
}

void CKrv1Dlg::ForgetRecent(const std::string& path) {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  QStringList files = settings->value(QString::fromLatin1(kRecentFilesKey)).toStringList();
  if (files.removeAll(FromBytes(AbsolutePath(path))) > 0) {
    settings->setValue(QString::fromLatin1(kRecentFilesKey), files);
  }
}

void CKrv1Dlg::FillExamplesMenu() {
  examplesMenu_->clear();
  const QDir folder(ExamplesFolder());
  const QStringList names = folder.entryList({QStringLiteral("*.kvn")}, QDir::Files, QDir::Name);
  if (names.isEmpty()) {
    examplesMenu_->addAction(tr("No Examples"))->setEnabled(false);
    return;
  }
  for (const QString& name : names) {
    const std::string path = QFile::encodeName(folder.filePath(name)).toStdString();
    QAction* item = examplesMenu_->addAction(name);
    connect(item, &QAction::triggered, this, [this, path] { OpenFile(path); });
  }
}

void CKrv1Dlg::Find() {
  const std::optional<QString> text = boxes_.findText(lastFind_);
  if (!text || text->isEmpty()) return;
  lastFind_ = *text;
  FindNext();
}

void CKrv1Dlg::FindNext() {
  if (lastFind_.isEmpty()) {
    Find();
    return;
  }
  // Forward from the cursor, then once more from the start of the text.
  QTextCursor found = editor_->document()->find(lastFind_, editor_->textCursor(),
                                                QTextDocument::FindCaseSensitively);
  if (found.isNull()) {
    found = editor_->document()->find(lastFind_, QTextCursor(editor_->document()),
                                      QTextDocument::FindCaseSensitively);
  }
  if (found.isNull()) {
    ShowStatusMessage(tr("Not found: %1").arg(lastFind_));
    announcer_->Announce(status_->text());
    return;
  }
  editor_->setTextCursor(found);
  editor_->ensureCursorVisible();
  editor_->setFocus(Qt::OtherFocusReason);
}

void CKrv1Dlg::GoToLine() {
  const int last = editor_->blockCount() - 1;
  const std::optional<int> line = boxes_.lineNumber(editor_->textCursor().blockNumber(), last);
  if (line) editor_->GoToLine(std::clamp(*line, 0, last));
}

void CKrv1Dlg::FillRecentMenu() {
  recentMenu_->clear();
  const std::vector<std::string> files = RecentFiles();
  if (files.empty()) {
    recentMenu_->addAction(tr("No Recent Files"))->setEnabled(false);
    return;
  }
  int number = 0;
  for (const std::string& path : files) {
    ++number;
    const QString shown = ShownName(path);
    QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(number).arg(shown));
    connect(item, &QAction::triggered, this, [this, path] { OpenFile(path); });
  }
}

// Scales from the font the menu bar had at the start, not from the present one, so repeated
// zooming adds up no rounding: 9 points at 150% are 13.5.
QFont CKrv1Dlg::MenuFontAt(int percent) const {
  QFont font = menuFont_;
  font.setPointSizeF(menuFont_.pointSizeF() * percent / kNormalZoom);
  return font;
}

// Works out the whole window's size at `percent` without changing anything, and returns an invalid
// size when that and its frame would not fit the screen. Without a screen to ask there is no
// limit.
QSize CKrv1Dlg::SizeAtZoom(int percent) const {
  const QFont font = WindowFontAt(percent);
  const QSize client = DialogRect(BaseUnitsOf(font), 0, 0, kClientWidth, kClientHeight).size();
  // The menu bar and the status line grow with their font's height.
  const int now = QFontMetrics(MenuFontAt(zoomPercent_)).height();
  const int then = QFontMetrics(MenuFontAt(percent)).height();
  // The size hints belong to the present zoom, so the growth of the font is added once for the
  // menu bar and once for the status line: from a height of 15 to 22, that is 14 more.
  const int bars =
      menuBar()->sizeHint().height() + statusBar()->sizeHint().height() + 2 * (then - now);
  const QSize whole(client.width(), client.height() + bars);
  // The frame the window manager puts round the window, as it is now.
  const QSize frame = frameGeometry().size() - geometry().size();
  if (const QScreen* on = screen()) {
    const QSize room = on->availableGeometry().size();
    if (whole.width() + frame.width() > room.width() ||
        whole.height() + frame.height() > room.height()) {
      return {};
    }
  }
  return whole;
}

int CKrv1Dlg::FittingZoom(int wanted) const {
  int index = ZoomIndexOf(wanted);
  while (index > 0 && !SizeAtZoom(kZoomLevels[index]).isValid()) --index;
  return kZoomLevels[index];
}

void CKrv1Dlg::FitToScreen() {
  const int fitting = FittingZoom(zoomPercent_);
  if (fitting == zoomPercent_) return;
  zoomPercent_ = fitting;
  ApplyZoom();
}

void CKrv1Dlg::Zoom(int steps) {
  const int now = ZoomIndexOf(zoomPercent_);
  const int wanted = std::clamp(now + steps, 0, static_cast<int>(std::size(kZoomLevels)) - 1);
  // A step that makes the window smaller is always taken, also when the window does not fit
  // even then; a larger one only when the window fits.
  if (wanted == now || (wanted > now && !SizeAtZoom(kZoomLevels[wanted]).isValid())) return;
  zoomPercent_ = kZoomLevels[wanted];
  ApplyZoom();
  OpenSettings()->setValue(QString::fromLatin1(kZoomKey), zoomPercent_);
}

void CKrv1Dlg::ResetZoom() {
  zoomPercent_ = FittingZoom(kNormalZoom);
  ApplyZoom();
  OpenSettings()->setValue(QString::fromLatin1(kZoomKey), zoomPercent_);
}

// Lays everything out again from the recorded dialog units, not from the present pixel sizes, so
// zooming in and back out ends at the same geometry.
void CKrv1Dlg::ApplyZoom() {
  // Asked before the font changes, since taller lines could push the last line out of view; the
  // log is then scrolled back to its end below.
  const bool newestShown = log_->LastLineInView();
  const QFont font = WindowFontAt(zoomPercent_);
  client_->setFont(font);
  editor_->setFont(font);
  log_->setFont(font);
  // The tab distance is in pixels, so it has to be worked out again for each font to stay the same
  // number of columns.
  editor_->setTabStopDistance(kEditorTabWidth *
                              QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
  watch_->SetZoom(zoomPercent_);
  const DialogBaseUnits base = BaseUnitsOf(font);
  client_->setFixedSize(DialogRect(base, 0, 0, kClientWidth, kClientHeight).size());
  // Frames come before the controls in them, so each control is placed in its frame's new place.
  for (const Placement& placement : placements_) {
    const QRect units = placement.units;
    QRect place = DialogRect(base, units.x(), units.y(), units.width(), units.height());
    // The rectangle counts from the client area, but setGeometry counts from the parent, so the
    // frame's corner is subtracted. It has to be the frame's new corner, hence the order of the
    // list.
    if (placement.frame != nullptr) place.translate(-placement.frame->geometry().topLeft());
    placement.widget->setGeometry(place);
  }
  const QFont menus = MenuFontAt(zoomPercent_);
  menuBar()->setFont(menus);
  // A menu is a window of its own and does not inherit the menu bar's font. The search goes down
  // through the children, so the Recent Files submenu is found as well.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setFont(menus);
  statusBar()->setFont(menus);
  // Comes after all fonts and the client size are set, as the window's size is taken from them.
  TakeFixedSizeCentred();
  if (newestShown) log_->scrollToBottom();
}

void CKrv1Dlg::TakeFixedSizeCentred() {
  // Applies the pending layout at once; otherwise adjustSize and the centring below could work
  // with the old size.
  layout()->activate();
  adjustSize();
  if (const QScreen* on = screen()) {
    // The frame is centred with its title bar, and move takes the frame's corner too, so the two
    // fit together.
    QRect frame = frameGeometry();
    frame.moveCenter(on->availableGeometry().center());
    move(frame.topLeft());
  }
}

void CKrv1Dlg::closeEvent(QCloseEvent* event) {
  // Run to End finishes its press first and then closes the window.
  if (runningToEnd_) {
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  closeAfterRun_ = false;
  if (endingKeepingWork_) {
    event->accept();
  } else if (SettleChanges()) {
    // A clean end: the text is saved or was not wanted.
    recoveryTimer_->stop();
    recovery_->Remove();
    event->accept();
  } else {
    event->ignore();
  }
}

void CKrv1Dlg::ChooseTheme(ThemeId id) {
  ApplyTheme(id);
  editor_->FollowTheme();
  themeActions_.at(id)->setChecked(true);
  OpenSettings()->setValue(QString::fromLatin1(kThemeKey),
                           QString::fromLatin1(ThemeOf(id).settingsName));
}

void CKrv1Dlg::KeepRecoveryCopy() {
  recoveryTimer_->stop();
  if (!recoveryDue_ || !editor_->document()->isModified()) return;
  RecoveredText text{filePath_, {}};
  std::string buffer;
  for (int i = 0; i < window_->GetProgramLineCount(); ++i) {
    text.lines.emplace_back(window_->GetProgramLineView(i, buffer));
  }
  // A copy that cannot be written is tried again at the next change or command.
  if (recovery_->Keep(text)) recoveryDue_ = false;
}

void CKrv1Dlg::KeepWorkForEnd() {
  KeepRecoveryCopy();
  endingKeepingWork_ = true;
}

void CKrv1Dlg::OfferRecovery() {
  std::vector<LeftCopy> copies = FindLeftCopies(RecoveryFolder());
  for (LeftCopy& copy : copies) {
    const QString name = copy.text.filePath.empty() ? QString::fromLatin1(kUntitledName)
                                                    : FileNameOf(copy.text.filePath);
    switch (boxes_.recoveryQuestion(name, copy.written)) {
      case RecoveryAnswer::kRecover:
        TakeRecoveredText(copy.text.lines, copy.text.filePath);
        RemoveLeftCopy(copy);
        // One text per window: the other copies wait for the next start.
        return;
      case RecoveryAnswer::kDiscard:
        RemoveLeftCopy(copy);
        break;
      case RecoveryAnswer::kLater:
        break;
    }
  }
}

void CKrv1Dlg::TakeRecoveredText(const std::vector<std::string>& lines,
                                 const std::string& filePath) {
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text.append(QLatin1Char('\n'));
    text.append(EditorLineFromBytes(lines[i]));
  }
  editor_->ClearMarks();
  editor_->ReplaceText(text);
  filePath_ = filePath;
  editor_->document()->setModified(true);
  UpdateCaption();
  // This window keeps the text's copy from now on.
  recoveryDue_ = true;
  KeepRecoveryCopy();
}

bool CKrv1Dlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      const int delta = wheel->angleDelta().y();
      // One event is one level, however large its delta, and its sign gives the direction.
      if (delta != 0) Zoom(delta > 0 ? 1 : -1);
      // Ctrl+wheel is taken even when the vertical delta is 0, so the pane does not scroll or zoom
      // by it as well.
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace korvane::desktop
