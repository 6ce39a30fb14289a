// SPDX-License-Identifier: MIT
// Tasks in the window: the task pane, Check My Work and the helps a task turns off.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>
#include <set>

#include "desktop/latin1.h"
#include "desktop/speech.h"
#include "desktop/task_pane.h"
#include "grading/task_grading.h"
#include "gui_fixture.h"
#include "language/diagnostics.h"
#include "language/error_explanations.h"
#include "language/limits.h"
#include "tests/gui/bad_task_files.h"
#include "tests/gui/log_rows.h"
#include "tests/test_support.h"
#include "window/run_state.h"
#include "workbench/program_file.h"

namespace korvane::desktop {
namespace {

const std::string kExample = std::string(KORVANE_SOURCE_DIR) + "/examples/tasks/";

class TaskPaneTest : public MainWindowTest {
 protected:
  // The item `item` of the menu `title`, or null.
  QAction* Item(const QString& title, const QString& item) const {
    for (QAction* action : Menu(title)->actions()) {
      if (Plain(action->text()) == item) return action;
    }
    return nullptr;
  }

  std::vector<std::string> Results() const {
    std::vector<std::string> rows;
    QListWidget& list = window->TaskPaneShown()->Results();
    rows.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) rows.push_back(list.item(i)->text().toStdString());
    return rows;
  }

  TemporaryFolder folder;
};

TEST_F(TaskPaneTest, ShowsTheTaskAndWhatItTurnsOff) {
  EXPECT_EQ(window->TaskPaneShown(), nullptr);
  chooserAnswers = {kExample + "task.kvt"};
  Choose("File", "Open Task...");
  ASSERT_EQ(chooserOpenings.size(), 1u);
  EXPECT_EQ(chooserOpenings[0].pattern, "*.kvt");
  TaskPane* pane = window->TaskPaneShown();
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->isVisible());
  EXPECT_EQ(pane->Title().text(), QStringLiteral("Larger, sum and sixteen times the sum"));
  const QString text = pane->Text().toPlainText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Write a program that reads two numbers")));
  EXPECT_TRUE(text.contains(QStringLiteral("\n  - their sum into s,\n")));
  EXPECT_EQ(pane->Notice().text(), QStringLiteral("Turned off for this task: Step Back, Optimize"));
  EXPECT_TRUE(window->StatusLine().text().endsWith(pane->Notice().text()));
  // The learner may hide the pane and show it again from the File menu.
  QAction* shown = Item("File", "Task Pane");
  ASSERT_NE(shown, nullptr);
  shown->trigger();
  EXPECT_FALSE(pane->isVisible());
  shown->trigger();
  EXPECT_TRUE(pane->isVisible());
  // A task that cannot be read says why and leaves the open one.
  EXPECT_FALSE(window->OpenTask(kExample + "none.kvt"));
  EXPECT_TRUE(window->StatusLine().text().startsWith(QStringLiteral("task file ")));
  EXPECT_EQ(pane->Title().text(), QStringLiteral("Larger, sum and sixteen times the sum"));
}

// A task file that cannot be opened: in English the status line says what the core says,
// byte for byte, as korvane-cli writes it.
TEST_F(TaskPaneTest, EachBadTaskFileIsSaidAsTheCoreSaysIt) {
  for (const BadTaskFile& bad : BadTaskFiles()) {
    SCOPED_TRACE(bad.fault);
    TemporaryFolder files;
    const std::string path = WrittenTask(files, bad);
    const TaskFault fault = CoresTaskFault(path);
    ASSERT_FALSE(fault.error.empty());
    EXPECT_EQ(Spelled(fault.words), fault.error);
    EXPECT_FALSE(window->OpenTask(path));
    EXPECT_EQ(window->StatusLine().text(), FromBytes(fault.error));
    EXPECT_EQ(window->TaskPaneShown(), nullptr);
  }
}

TEST_F(TaskPaneTest, CheckMyWorkLeavesTheLearnersWorkAlone) {
  ASSERT_TRUE(window->OpenTask(kExample + "task.kvt"));
  window->OpenFile(kExample + "submissions/wrong_on_hidden.kvn");
  // A run under way, with a Watch, a log, an edit to undo and a breakpoint.
  window->InMemo().moveCursor(QTextCursor::End);
  Type(QStringLiteral("x"));
  QTest::keyClick(&window->InMemo(), Qt::Key_Backspace);
  ASSERT_TRUE(window->InMemo().ToggleBreakpoint(3));
  typing = {"3", "2"};
  Click(QStringLiteral("Execute"));
  Click(QStringLiteral("Execute"));
  Click(QStringLiteral("Execute"));
  const std::vector<std::string> log = Log();
  // Every row of the Watch, the header row included.
  constexpr int kWatchRows = 27;
  std::vector<std::string> watch;
  watch.reserve(kWatchRows);
  for (int row = 0; row < kWatchRows; ++row) watch.push_back(window->Watch().Cell(row, 1));
  const std::string program = ProgramBytes();
  const int undoSteps = window->InMemo().document()->availableUndoSteps();
  const RunState run = window->bench().run;
  ASSERT_TRUE(IsRunning(run));

  QTest::keyClick(window.get(), Qt::Key_F5, Qt::ControlModifier);
  EXPECT_EQ(Results(),
            (std::vector<std::string>{"case 'a is larger': passed", "case 'equal': passed",
                                      "case 'both zero': passed", "3 of 3 visible cases passed",
                                      "2 more cases will be run when your work is graded"}));
  EXPECT_EQ(Log(), log);
  for (std::size_t row = 0; row < watch.size(); ++row) {
    EXPECT_EQ(window->Watch().Cell(static_cast<int>(row), 1), watch[row]) << row;
  }
  EXPECT_EQ(ProgramBytes(), program);
  EXPECT_EQ(window->InMemo().document()->availableUndoSteps(), undoSteps);
  EXPECT_EQ(window->bench().run.currentLine, run.currentLine);
  EXPECT_EQ(window->bench().run.handledLine, run.handledLine);
  EXPECT_TRUE(window->InMemo().HasBreakpoint(3));
  // The run goes on where it was.
  Click(QStringLiteral("Execute"));
  EXPECT_GT(Log().size(), log.size());
}

// The results are those of the grading floor for the same text, and a difference leads to
// its line by a click and by the keyboard.
TEST_F(TaskPaneTest, ADifferenceLeadsToItsLine) {
  ASSERT_TRUE(window->OpenTask(kExample + "task.kvt"));
  std::string text = ReadProgramFile(kExample + "reference.kvn", kMaxProgramLines).text;
  text.replace(text.find("a>b"), 3, "a<b");
  window->Operations().SetProgramText(text);
  Choose("Tools", "Check My Work");
  std::istringstream none;
  const TaskFileRead task = ReadTaskFile(kExample + "task.kvt", none);
  const TaskPrepared visible =
      PrepareTaskCases(task.task, kExample + "task.kvt", TaskCases::kVisible);
  const WorkChecked expected =
      CheckMyWork(ProgramBytes(), visible.cases, task.task.HiddenCount(), task.task.maxPresses);
  std::vector<std::string> lines;
  for (const WorkLine& line : expected.lines) lines.push_back(line.text);
  EXPECT_EQ(Results(), lines);
  ASSERT_EQ(Results().front(), "case 'a is larger': failed");
  EXPECT_EQ(window->StatusLine().text(), QStringLiteral("2 of 3 visible cases passed"));

  QListWidget& list = window->TaskPaneShown()->Results();
  const int target = expected.lines.front().programLine;
  ASSERT_GE(target, 0);
  window->InMemo().moveCursor(QTextCursor::Start);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(list.item(1)).center());
  EXPECT_EQ(window->InMemo().textCursor().blockNumber(), target);
  EXPECT_EQ(window->InMemo().textCursor().block().text(), QStringLiteral("m:=b;"));
  // By keyboard: the row chosen and Enter.
  window->InMemo().moveCursor(QTextCursor::Start);
  list.setFocus();
  list.setCurrentRow(0);
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(window->InMemo().textCursor().blockNumber(), target);
  // A row a screen reader reads has its text as its name, and says where it leads.
  EXPECT_FALSE(list.item(0)->data(Qt::AccessibleDescriptionRole).toString().isEmpty());
  EXPECT_FALSE(list.accessibleName().isEmpty());
}

// For the example's programs and variants of the reference (a moved block, a changed
// operator, a changed constant) the window shows what the grading floor finds, which the
// grade command's own test holds to grade --task --json.
TEST_F(TaskPaneTest, TheWindowShowsWhatTheGradingFloorFinds) {
  ASSERT_TRUE(window->OpenTask(kExample + "task.kvt"));
  std::istringstream none;
  const TaskFileRead task = ReadTaskFile(kExample + "task.kvt", none);
  const TaskPrepared visible =
      PrepareTaskCases(task.task, kExample + "task.kvt", TaskCases::kVisible);
  ASSERT_TRUE(visible.ok);
  const std::string reference = ReadProgramFile(kExample + "reference.kvn", kMaxProgramLines).text;
  const auto replaced = [&reference](const std::string& from, const std::string& to) {
    std::string text = reference;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  std::string moved = replaced("s:=a+b;\np:=s shl 10;\n", "");
  moved.replace(moved.find("end."), 4, "s:=a+b;\np:=s shl 10;\nend.");
  const std::string variants[] = {
      reference,
      ReadProgramFile(kExample + "submissions/wrong_on_hidden.kvn", kMaxProgramLines).text, moved,
      replaced("a>b", "a<b"), replaced("shl 10", "shl 2")};
  std::set<std::vector<std::string>> seen;
  for (const std::string& text : variants) {
    window->Operations().SetProgramText(text);
    QTest::keyClick(window.get(), Qt::Key_F5, Qt::ControlModifier);
    const WorkChecked expected =
        CheckMyWork(text, visible.cases, task.task.HiddenCount(), task.task.maxPresses);
    std::vector<std::string> lines;
    for (const WorkLine& line : expected.lines) lines.push_back(line.text);
    EXPECT_EQ(Results(), lines) << text;
    seen.insert(lines);
  }
  // The variants are told apart: not every one passes alike.
  EXPECT_GE(seen.size(), 3u);
}

TEST_F(TaskPaneTest, CheckMyWorkNeedsATask) {
  Choose("Tools", "Check My Work");
  EXPECT_EQ(window->StatusLine().text(), QStringLiteral("Open a task first: File > Open Task..."));
  EXPECT_EQ(window->TaskPaneShown(), nullptr);
}

// Each "allow HELP no" line: the command is disabled, the pane and the status line say so,
// and carried out anyway it does nothing.
struct TurnedOff {
  const char* help;
  const char* menu;
  const char* item;
  const char* caption;  // as the notice names it
  // Carries the help out and checks that nothing came of it.
  std::function<void()> tryIt;
  bool refusalInStatus = true;  // the attempt leaves the notice in the status line
};

TEST_F(TaskPaneTest, EachAllowLineTurnsItsHelpOff) {
  const TurnedOff rows[] = {
      {"step-back", "Tools", "Step Back", "Step Back",
       [this] {
         typing = {"3", "2"};
         Click(QStringLiteral("Execute"));
         Click(QStringLiteral("Execute"));
         const std::vector<std::string> before = Log();
         window->StepBack();
         EXPECT_EQ(Log(), before);
       }},
      {"breakpoints", "Tools", "Toggle Breakpoint", "Breakpoints",
       [this] {
         window->ToggleBreakpointAtCursor();
         EXPECT_FALSE(window->InMemo().ToggleBreakpoint(1));
         EXPECT_TRUE(window->InMemo().Breakpoints().empty());
       }},
      {"explanations", "Help", "Error Codes...", "Error explanations",
       [this] {
         window->Operations().SetProgramText("var a;\nbegin\na:=1\nend.");
         window->RunCommand(CommandId::kSyntaxCheck);
         const std::string mark = window->InMemo().ErrorMark(2).toStdString();
         EXPECT_EQ(mark.find('\n'), std::string::npos) << mark;
         EXPECT_FALSE(mark.empty());
         LogView& log = window->OutputMemo();
         for (int i = 0; i < log.LineCount(); ++i) EXPECT_TRUE(LogRowToolTip(log, i).isEmpty());
         // Nor does the screen reader's announcement of the check.
         std::optional<ErrorLineFields> error;
         for (const std::string& line : Log()) {
           if (!error) error = ParseErrorLine(line);
         }
         ASSERT_TRUE(error.has_value());
         const ErrorExplanation* explained = ExplainError(error->code);
         ASSERT_NE(explained, nullptr);
         EXPECT_FALSE(window->Announcements().Text().contains(
             QString::fromLatin1(explained->explanation.data(),
                                 static_cast<qsizetype>(explained->explanation.size()))));
         EXPECT_EQ(errorCodesOpenings, 0);
       },
       false},
      {"optimize", "Tools", "Optimize", "Optimize",
       [this] {
         const std::string text = "var a;\nbegin\na:=1;\na:=2;\nend.";
         window->Operations().SetProgramText(text);
         window->RunCommand(CommandId::kOptimize);
         EXPECT_EQ(ProgramBytes(), text);
       }},
      {"check-my-work", "Tools", "Check My Work", "Check My Work",
       [this] {
         window->CheckMyWork();
         EXPECT_EQ(window->TaskPaneShown()->Results().count(), 0);
       }},
  };
  for (const TurnedOff& row : rows) {
    SCOPED_TRACE(row.help);
    MakeWindow();
    window->OpenFile(kExample + "submissions/right.kvn");
    const std::string notice = std::string("Turned off for this task: ") + row.caption;
    // The example task turns Step Back and Optimize off already: a task of its own.
    std::string task = ReadBytes(kExample + "task.kvt");
    std::erase(task, '\r');
    for (const char* line : {"allow step-back no\n", "allow optimize no\n"}) {
      task.erase(task.find(line), std::strlen(line));
    }
    task.insert(task.find("\ncase ") + 1, std::string("allow ") + row.help + " no\n");
    folder.Write("reference.kvn", ReadBytes(kExample + "reference.kvn"));
    ASSERT_TRUE(window->OpenTask(folder.Write("one.kvt", task)));
    EXPECT_EQ(window->TaskPaneShown()->Notice().text().toStdString(), notice);
    EXPECT_TRUE(window->StatusLine().text().endsWith(QString::fromStdString(notice)));
    QAction* action = Item(QString::fromLatin1(row.menu), QString::fromLatin1(row.item));
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isEnabled());
    row.tryIt();
    if (row.refusalInStatus) {
      EXPECT_EQ(window->StatusLine().text().toStdString(), notice);
    }
    // Every other help stays on.
    for (const TurnedOff& other : rows) {
      if (&other == &row) continue;
      EXPECT_TRUE(
          Item(QString::fromLatin1(other.menu), QString::fromLatin1(other.item))->isEnabled())
          << other.help;
    }
  }
}

}  // namespace
}  // namespace korvane::desktop
