// SPDX-License-Identifier: MIT
// The window in a pseudo-language whose every text is marked and longer than in English, as
// translations often are: a text the window shows without the mark went round the
// translation, and a control whose marked text is wider than the control cut it short.
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <set>

#include "desktop/recovery.h"
#include "desktop/speech.h"
#include "desktop/task_pane.h"
#include "desktop/trace_pane.h"
#include "desktop/translations.h"
#include "gui_fixture.h"
#include "language/error_explanations.h"
#include "tests/gui/bad_task_files.h"
#include "tests/gui/log_rows.h"

namespace korvane::desktop {
namespace {

constexpr QChar kOpen = u'\u27E6';  // the marks round every pseudo text
constexpr QChar kClose = u'\u27E7';
constexpr double kLonger = 0.4;  // a pseudo text is this much longer than its source

// Marks each text and makes it longer: vowels take an accent, a tail of tildes is added.
// Placeholders (%1) and mnemonic marks (&) are kept.
class PseudoTranslator final : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char* = nullptr,
                    int = -1) const override {
    QString text = QString::fromUtf8(source);
    const QString plain = QStringLiteral("aeiouAEIOU");
    const QString accented =
        QStringLiteral("\u00e4\u00eb\u00ef\u00f6\u00fc\u00c4\u00cb\u00cf\u00d6\u00dc");
    for (QChar& c : text) {
      const qsizetype at = plain.indexOf(c);
      if (at >= 0) c = accented.at(at);
    }
    const int tail = static_cast<int>(static_cast<double>(text.size()) * kLonger);
    return QString(kOpen) + text + QString(tail, QLatin1Char('~')) + QString(kClose);
  }
  bool isEmpty() const override { return false; }
};

class PseudoLanguageTest : public MainWindowTest {
 protected:
  void SetUp() override {
    QCoreApplication::installTranslator(&pseudo);
    MainWindowTest::SetUp();
  }
  void TearDown() override { QCoreApplication::removeTranslator(&pseudo); }

  // `text` as a control draws it: each mnemonic mark "&" left out, "&&" shown as "&".
  static QString Drawn(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  }

  static bool Marked(const QString& text) {
    return text.startsWith(kOpen) && text.endsWith(kClose);
  }

  // Every text of `box` the user sees or hears that is not marked, each with what it is; the
  // texts in `kept` are not the window's words. A button or check box whose text is wider
  // than itself fails at once.
  static std::vector<std::string> Bypassing(QWidget* box, const std::set<QString>& kept = {}) {
    std::vector<std::string> bypassing;
    const auto check = [&](const char* what, const QString& text) {
      if (!text.isEmpty() && !Marked(text) && kept.count(text) == 0) {
        bypassing.push_back(std::string(what) + ": " + text.toStdString());
      }
    };
    QList<QWidget*> widgets = box->findChildren<QWidget*>();
    widgets.push_back(box);
    for (QWidget* widget : widgets) {
      if (widget->isWindow()) check("title", widget->windowTitle());
      check("accessible name", widget->accessibleName());
      check("tooltip", widget->toolTip());
      if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->isVisible()) {
        check("label", label->text());
        // a label of one line shows its whole text
        if (!label->wordWrap() && label->textFormat() != Qt::RichText &&
            !label->text().contains(QLatin1Char('\n'))) {
          EXPECT_LE(label->fontMetrics().horizontalAdvance(Drawn(label->text())),
                    label->contentsRect().width())
              << "label " << label->text().toStdString();
        }
      } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        check("frame", frame->title());
        if (frame->isVisible()) {
          QStyleOptionGroupBox option;
          option.initFrom(frame);
          option.text = frame->title();
          option.subControls = QStyle::SC_GroupBoxLabel;
          const QRect room = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                            QStyle::SC_GroupBoxLabel, frame);
          EXPECT_LE(room.right(), frame->width()) << "frame " << frame->title().toStdString();
        }
      } else if (auto* dock = qobject_cast<QDockWidget*>(widget)) {
        check("pane", dock->windowTitle());
      } else if (auto* choice = qobject_cast<QAbstractButton*>(widget);
                 choice != nullptr && choice->isVisible() &&
                 (qobject_cast<QCheckBox*>(choice) != nullptr ||
                  qobject_cast<QRadioButton*>(choice) != nullptr)) {
        check("choice", choice->text());
        // its box or circle and its whole text
        EXPECT_LE(choice->sizeHint().width(), choice->width()) << choice->text().toStdString();
      } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                 button != nullptr && button->isVisible()) {
        check("button", button->text());
        if (auto* push = qobject_cast<QPushButton*>(button)) {
          // the text as drawn, its mnemonic mark aside, within the room the style gives it
          QStyleOptionButton option;
          option.initFrom(push);
          const QRect room =
              push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
          const QString drawn = Drawn(push->text());
          EXPECT_LE(push->fontMetrics().horizontalAdvance(drawn), room.width())
              << drawn.toStdString();
        }
      } else if (auto* table = qobject_cast<QTableView*>(widget);
                 table != nullptr && table->horizontalHeader()->isVisible()) {
        const QAbstractItemModel* model = table->model();
        const QHeaderView* header = table->horizontalHeader();
        for (int column = 0; model != nullptr && column < model->columnCount(); ++column) {
          const QString heading = model->headerData(column, Qt::Horizontal).toString();
          check("heading", heading);
          // the heading's whole text in its column (the last one stretches)
          if (column + 1 < model->columnCount()) {
            const int needs =
                header->fontMetrics().horizontalAdvance(heading) +
                2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            EXPECT_LE(needs, header->sectionSize(column)) << "heading " << heading.toStdString();
          }
        }
      }
    }
    return bypassing;
  }

  // Opens the modal box that `open` shows, takes the texts of the box with Bypassing and
  // closes it: a question with Discard, so that nothing of it is kept, any other box with
  // Escape. Empty and a failure when no box opened.
  static std::vector<std::string> BypassingInModalBox(const std::function<void()>& open,
                                                      const std::set<QString>& kept = {}) {
    std::vector<std::string> bypassing;
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr || !box->isVisible() || opened) return;
      opened = true;
      if (box->layout() != nullptr) box->layout()->activate();
      bypassing = Bypassing(box, kept);
      if (auto* question = qobject_cast<QMessageBox*>(box)) {
        for (QAbstractButton* button : question->buttons()) {
          if (question->buttonRole(button) == QMessageBox::DestructiveRole) {
            button->click();
            return;
          }
        }
      }
      QTest::keyClick(box, Qt::Key_Escape);
    });
    poll.start(10);
    open();
    EXPECT_TRUE(opened);
    return bypassing;
  }

  PseudoTranslator pseudo;
};

TEST_F(PseudoLanguageTest, EveryTextOfTheWindowsOwnIsTranslatedAndFits) {
  // The texts that stay as they are in every language: the names of the panes and the caption,
  // and what is not the window's own words (file names, the languages' own names).
  const std::set<QString> kept = {QStringLiteral("InMemo"), QStringLiteral("Watch"),
                                  QStringLiteral("Buttons"), QStringLiteral("OutputMemo"),
                                  QStringLiteral("Korvane")};
  std::vector<std::string> bypassing;
  const auto check = [&](const QString& what, const QString& text) {
    if (!text.isEmpty() && !Marked(text) && kept.count(text) == 0) {
      bypassing.push_back(what.toStdString() + ": " + text.toStdString());
    }
  };
  check(QStringLiteral("caption"), window->windowTitle());
  // The main window's own controls (the Trace Table is a window of its own).
  for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
    if (frame->window() == window.get()) check("frame", frame->title());
  }
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->window() != window.get()) continue;
    check(QStringLiteral("button"), button->text());
    check(QStringLiteral("tooltip"), button->toolTip());
    // the whole text in the button, with the style's margins
    const int room = button->width() - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room)
        << button->text().toStdString();
  }
  for (QWidget* pane :
       {static_cast<QWidget*>(&window->InMemo()), static_cast<QWidget*>(&window->OutputMemo()),
        static_cast<QWidget*>(&window->Watch())}) {
    check(QStringLiteral("accessible name"), pane->accessibleName());
    check(QStringLiteral("accessible description"), pane->accessibleDescription());
  }
  // every menu and item, the submenus filled as when they open
  const QStringList languages = WindowLanguages();
  std::vector<QMenu*> menus;
  for (QAction* title : window->menuBar()->actions()) {
    check(QStringLiteral("menu"), title->text());
    if (title->menu() != nullptr) menus.push_back(title->menu());
  }
  for (std::size_t i = 0; i < menus.size(); ++i) {
    emit menus[i]->aboutToShow();
    for (QAction* item : menus[i]->actions()) {
      if (item->isSeparator()) continue;
      if (item->menu() != nullptr) menus.push_back(item->menu());
      // the examples are file names, the languages are named in their own words
      const bool named =
          item->text().endsWith(QStringLiteral(".kvn")) ||
          std::any_of(languages.begin(), languages.end(), [item](const QString& language) {
            return item->text() == LanguageName(language);
          });
      if (!named) check(QStringLiteral("menu item"), item->text());
    }
  }
  EXPECT_EQ(bypassing, std::vector<std::string>{});
  // the menu bar keeps to one row within the window
  EXPECT_LE(window->menuBar()->sizeHint().width(), window->width());
  EXPECT_LE(window->menuBar()->height(), window->menuBar()->sizeHint().height());
}

// The boxes over the window and its other windows, each opened as the user opens it, in the
// window whose boxes are the real ones.
TEST_F(PseudoLanguageTest, EveryTextOfTheBoxesAndPanesIsTranslatedAndFits) {
  CKrv1Dlg real;
  real.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&real));
  // chooses the menu item whose English text is `item`
  const auto choose = [this, &real](const char* item) {
    return [this, &real, item] {
      const QString text = pseudo.translate(nullptr, item);
      for (QAction* action : real.findChildren<QAction*>()) {
        if (action->text() == text) {
          action->trigger();
          return;
        }
      }
      ADD_FAILURE() << "no item " << item;
    };
  };
  // the questions have the window's caption
  const std::set<QString> caption = {QStringLiteral("Korvane")};
  // the names and addresses in the About box are not words of the window's
  const std::set<QString> names = {QStringLiteral("(c) 2025 The Korvane Project"),
                                   QStringLiteral("team@korvane.example.org"),
                                   QStringLiteral("https://korvane.example.org")};
  const std::pair<const char*, std::function<std::vector<std::string>()>> boxes[] = {
      {"About", [&] { return BypassingInModalBox(choose("&About..."), names); }},
      {"Error Codes", [&] { return BypassingInModalBox(choose("&Error Codes..."), caption); }},
      {"Find", [&] { return BypassingInModalBox(choose("&Find..."), caption); }},
      {"Go to Line", [&] { return BypassingInModalBox(choose("&Go to Line..."), caption); }},
      {"save question",
       [&] {
         QTest::keyClicks(&real.InMemo(), QStringLiteral("var a;"));
         return BypassingInModalBox(choose("&New Text"), caption);
       }},
      {"recovery question",
       [&] {
         // a copy left by a window that ended without cleaning up
         const pid_t child = fork();
         if (child == 0) {
           auto* copy = new RecoveryCopy(RecoveryFolder());  // never destroyed, as in a crash
           _exit(copy->Keep(RecoveredText{"left.kvn", {"var a;"}}) ? 0 : 1);
         }
         int status = 0;
         EXPECT_EQ(waitpid(child, &status, 0), child);
         return BypassingInModalBox([&real] { real.OfferRecovery(); }, caption);
       }},
      {"Trace Table",
       [&] {
         choose("&Trace Table")();
         TracePane& pane = real.TraceTable();
         return Bypassing(&pane);
       }},
      {"task pane",
       [&] {
         EXPECT_TRUE(real.OpenTask(std::string(KORVANE_SOURCE_DIR) + "/examples/tasks/task.kvt"));
         real.CheckMyWork();
         // the task's own title and text are the teacher's words
         TaskPane* pane = real.TaskPaneShown();
         std::set<QString> teachers;
         for (QLabel* label : pane->findChildren<QLabel*>()) {
           if (label->objectName() == QStringLiteral("TaskTitle")) {
             teachers.insert(label->text());
           }
         }
         return Bypassing(pane, teachers);
       }},
  };
  for (const auto& [name, bypassing] : boxes) {
    SCOPED_TRACE(name);
    EXPECT_EQ(bypassing(), std::vector<std::string>{});
  }
}

// A run as a learner makes it, each text it shows or speaks looked at: a Step Back refused,
// a check with errors, a question answered wrongly, an error of the run, the Trace Table's rows
// and predictions, Check My Work. The error lines and messages of the log, which are the
// program's output, and the program's own text stay as they are.
TEST_F(PseudoLanguageTest, EveryTextOfARunIsTranslated) {
  std::vector<std::string> bypassing;
  const auto check = [&](const std::string& what, const QString& text) {
    if (!text.isEmpty() && !Marked(text)) bypassing.push_back(what + ": " + text.toStdString());
  };
  // the announcement starts with the window's words and says nothing in the core's English
  const auto checkSpoken = [&](const std::string& what) {
    const QString spoken = window->Announcements().Text();
    if (!spoken.startsWith(kOpen)) bypassing.push_back(what + " spoken: " + spoken.toStdString());
    for (int code = 1; code <= kLastErrorCode; ++code) {
      const std::string_view english = ExplainError(code)->explanation;
      if (spoken.contains(
              QString::fromLatin1(english.data(), static_cast<qsizetype>(english.size())))) {
        bypassing.push_back(what + " spoken: " + std::string(english));
      }
    }
  };
  const auto checkStatus = [&](const std::string& what) {
    check(what + " status", window->StatusLine().text());
    check(what + " status's spoken name", window->StatusLine().accessibleName());
    check(what + " status's detail", window->StatusLine().toolTip());
    checkSpoken(what);
  };
  window->ShowTraceTable(true);
  window->Predicting(true);
  window->Operations().SetProgramText("var a,b;\nbegin\nreadln(a);\nb:=a;\nB:=a;\nend.");

  window->StepBack();
  checkStatus("Step Back");
  window->RunCommand(CommandId::kSyntaxCheck);
  checkStatus("Syntax Check");
  whileAsking = [&] { check("asking status", window->StatusLine().text()); };
  typing = {"9"};
  for (int press = 0; press < 5; ++press) {
    if (QLineEdit* field = window->TraceTable().PredictionField('b')) {
      QTest::keyClicks(field, QStringLiteral("1"));
    }
    window->RunCommand(CommandId::kExecute);
    checkStatus("press " + std::to_string(press + 1));
  }
  // the error lines' explanations, on the log's lines and on the marks of the program
  LogView& log = window->OutputMemo();
  for (int row = 0; row < log.LineCount(); ++row) {
    check("log line's explanation", LogRow(log, row, Qt::AccessibleDescriptionRole).toString());
  }
  for (int line = 0; line < window->InMemo().blockCount(); ++line) {
    const QString mark = window->InMemo().ErrorMark(line);
    // the error line itself, then what it means
    for (const QString& explanation : mark.split(QLatin1Char('\n')).mid(1)) {
      check("error mark's explanation", explanation);
    }
  }
  // the Watch's headers
  for (int column = 0; column < window->Watch().columnCount(); ++column) {
    check("Watch heading", window->Watch().horizontalHeaderItem(column)->text());
  }
  // the Trace Table's rows: the value cells' labels, the narration; its score
  TracePane& trace = window->TraceTable();
  const QAbstractItemModel& rows = *trace.Table().model();
  ASSERT_GT(rows.rowCount(), 3);
  for (int row = 0; row < rows.rowCount(); ++row) {
    for (int column = 3; column < rows.columnCount() - 1; ++column) {
      check("trace cell label", rows.index(row, column).data(Qt::ToolTipRole).toString());
    }
    check("trace narration", rows.index(row, rows.columnCount() - 1).data().toString());
  }
  check("narration", trace.Narration().text());
  check("score", trace.Score().text());
  EXPECT_FALSE(trace.Score().text().isEmpty());

  // going back to a press of a run another command ended
  window->RunCommand(CommandId::kOptimize);
  window->GoBackToPress(1);
  checkStatus("going back after Optimize");

  // Check My Work's result lines
  ASSERT_TRUE(window->OpenTask(std::string(KORVANE_SOURCE_DIR) + "/examples/tasks/task.kvt"));
  window->CheckMyWork();
  const QListWidget& results = window->TaskPaneShown()->Results();
  ASSERT_GT(results.count(), 1);
  for (int row = 0; row < results.count(); ++row) check("Check My Work", results.item(row)->text());
  checkStatus("Check My Work");

  EXPECT_EQ(bypassing, std::vector<std::string>{});
}

// A task file that cannot be opened: the status line is in the window's words, each of the
// core's patterns in it worded (the path and what the file says inside it as they are).
TEST_F(PseudoLanguageTest, EachBadTaskFileIsSaidInTheLanguage) {
  for (const BadTaskFile& bad : BadTaskFiles()) {
    SCOPED_TRACE(bad.fault);
    TemporaryFolder files;
    const std::string path = WrittenTask(files, bad);
    const TaskFault fault = CoresTaskFault(path);
    ASSERT_FALSE(fault.error.empty());
    EXPECT_FALSE(window->OpenTask(path));
    const QString status = window->StatusLine().text();
    EXPECT_TRUE(Marked(status)) << status.toStdString();
    EXPECT_EQ(status.count(kOpen), PatternCount(fault.words)) << status.toStdString();
  }
}

}  // namespace
}  // namespace korvane::desktop
