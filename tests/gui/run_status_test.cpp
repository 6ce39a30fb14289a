// SPDX-License-Identifier: MIT
// The run in sight: the status line in every run state and for a screen reader, the blocked
// editor's look, the line that asks while the input dialog is open, the focus shown from the
// start, and the rows the log and the Watch bring into view.
#include <QAccessible>
#include <QLabel>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextCursor>

#include "gui_fixture.h"

namespace korvane::desktop {
namespace {

std::string Status(const CKrv1Dlg& window) {
  return window.StatusLine().text().toStdString();
}

TEST_F(MainWindowTest, TheStatusLineSaysWhatTheRunIsDoing) {
  // readln(a) on line 2; the if on line 3 takes THEN (a > b), so line 7, the ELSE, is passed
  // over to line 9.
  window->Operations().SetProgramText(
      "var a,b;\nbegin\nreadln(a);\nif\na>b\nthen\nb:=a;\nelse\nb:=1;\nend.");
  typing = {"2"};
  std::string whileAskingStatus;
  std::optional<int> whileAskingLine;
  std::string whileAskingLastLog;
  whileAsking = [&] {
    whileAskingStatus = Status(*window);
    whileAskingLine = window->InMemo().RunLine();
    whileAskingLastLog = Log().back();
  };
  EXPECT_EQ(Status(*window), "Idle");
  const std::vector<std::string> expected = {
      "Running: started, next 00",
      "Running: line 00 handled, next 01",
      "Running: line 01 handled, next 02",
      "Running: line 02 handled, next 03",
      "Running: line 03 handled, next 06",
      "Running: line 06 handled, next 09",
      "Idle",
  };
  for (const std::string& status : expected) {
    Click("Execute");
    EXPECT_EQ(Status(*window), status);
  }
  // While the dialog asked, the line that asks was the run's line and its press was logged.
  EXPECT_EQ(whileAskingStatus, "Waiting for the value of <a> (line 02)");
  EXPECT_EQ(whileAskingLine, 2);
  EXPECT_EQ(whileAskingLastLog, "MESSAGE: The line #02 has been recognized: OST_RDLN");

  // After the THEN assignment comes the ELSE, which the next press passes over to beyond the
  // text.
  window->Operations().SetProgramText("var a;\nbegin\nif\na=0\nthen\na:=1;\nelse\na:=2;");
  for (int press = 0; press < 5; ++press) Click("Execute");
  EXPECT_EQ(Status(*window), "Running: line 05 handled, next past the last line");
  Click("Stop");

  // A jump past the last line leaves the run going with nothing more to handle.
  window->Operations().SetProgramText("var a;\nbegin\nif\na=0");
  Choose("Tools", "Run to End");
  EXPECT_EQ(Status(*window), "Past the last line: press Stop");
  Click("Stop");
  EXPECT_EQ(Status(*window), "Idle");
}

// Once the input dialog's events are handled, before it paints, the editor highlights the
// line that asks and shows it, and the log shows the lines up to the question, however far
// Run to End has come since it last painted.
TEST_F(MainWindowTest, TheDialogOpensOverTheLineThatAsks) {
  std::string text = "var a;\nbegin\n";
  for (int line = 2; line < 300; ++line)
    text += line == 150 || line == 290 ? "readln(a);\n" : "a:=1;\n";
  window->Operations().SetProgramText(text + "end.");
  typing = {"1", "2"};
  struct Asked {
    int highlighted;
    bool inView;
    std::string newestLogLine;  // the newest line the log shows
    bool logLineInView;
  };
  std::vector<Asked> asked;
  whileAsking = [&] {
    QCoreApplication::processEvents();
    ProgramEditor& editor = window->InMemo();
    const QList<QTextEdit::ExtraSelection> marks = editor.extraSelections();
    const QTextCursor start(editor.document()->findBlockByNumber(window->bench().run.currentLine));
    const LogView& log = window->OutputMemo();
    asked.push_back({marks.size() == 1 ? marks[0].cursor.blockNumber() : -1,
                     editor.viewport()->rect().contains(editor.cursorRect(start)),
                     log.Line(log.LineCount() - 1), log.LastLineInView()});
  };
  Choose("Tools", "Run to End");
  ASSERT_EQ(asked.size(), 2U);
  EXPECT_EQ(asked[0].highlighted, 150);
  EXPECT_EQ(asked[1].highlighted, 290);
  EXPECT_TRUE(asked[0].inView);
  EXPECT_TRUE(asked[1].inView);
  // The log shows every line up to the question, the newest in view.
  EXPECT_EQ(asked[0].newestLogLine, "MESSAGE: The line #150 has been recognized: OST_RDLN");
  EXPECT_EQ(asked[1].newestLogLine, "MESSAGE: The line #290 has been recognized: OST_RDLN");
  EXPECT_TRUE(asked[0].logLineInView);
  EXPECT_TRUE(asked[1].logLineInView);
}

TEST_F(MainWindowTest, AScreenReaderHearsEachPressWithTheValuesItChanged) {
  window->Operations().SetProgramText("var a,b;\nbegin\nb:=a+1;\nend.");
  QAccessibleInterface* status = QAccessible::queryAccessibleInterface(&window->StatusLine());
  ASSERT_NE(status, nullptr);
  std::vector<std::string> heard;
  for (int press = 0; press < 5; ++press) {
    Click("Execute");
    heard.push_back(status->text(QAccessible::Name).toStdString());
  }
  const std::vector<std::string> expected = {
      "Running: started, next 00",
      "Running: line 00 handled, next 01; changed: a = 0, b = 0",  // both newly declared
      "Running: line 01 handled, next 02",
      "Running: line 02 handled, next 03; changed: b = 1",
      "Idle",
  };
  EXPECT_EQ(heard, expected);
}

TEST_F(MainWindowTest, ABlockedEditorLooksReadOnlyAndSaysWhyItRefusesAKey) {
  Type("var a;");
  const QColor editable = window->InMemo().palette().color(QPalette::Base);
  Click("Execute");
  ProgramEditor& editor = window->InMemo();
  EXPECT_TRUE(editor.isReadOnly());
  EXPECT_NE(editor.palette().color(QPalette::Base), editable);
  // No text cursor: the keyboard can neither edit nor move one.
  EXPECT_FALSE(editor.textInteractionFlags() & (Qt::TextEditable | Qt::TextSelectableByKeyboard));
  const std::vector<std::string> log = Log();
  for (const auto& [key, modifiers] :
       std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_X, Qt::NoModifier},
                                                              {Qt::Key_Backspace, Qt::NoModifier},
                                                              {Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_V, Qt::ControlModifier}}) {
    Click("Stop");
    Click("Execute");
    EXPECT_NE(Status(*window), "The program is running: press Stop to edit");
    QTest::keyClick(&editor, key, modifiers);
    EXPECT_EQ(Status(*window), "The program is running: press Stop to edit") << key;
  }
  // A key that moves only does not complain.
  Click("Stop");
  Click("Execute");
  QTest::keyClick(&editor, Qt::Key_Down);
  EXPECT_EQ(Status(*window), "Running: started, next 00");
  EXPECT_EQ(Program(), "var a;");
  Click("Stop");
  EXPECT_EQ(editor.palette().color(QPalette::Base), editable);
  EXPECT_TRUE(editor.textInteractionFlags() & Qt::TextEditable);
}

TEST_F(MainWindowTest, TheFocusShowsFromTheStart) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QPushButton* execute = Button("Execute");
  ASSERT_EQ(QApplication::focusWidget(), execute);
  QStyleOptionButton option;
  option.initFrom(execute);
  EXPECT_TRUE(option.state & QStyle::State_HasFocus);
  EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);  // the style draws the ring
}

TEST_F(MainWindowTest, TabIntoTheLogStartsAtTheNewestLine) {
  for (int i = 0; i < 40; ++i) window->Operations().AppendLog("line " + std::to_string(i));
  LogView& log = window->OutputMemo();
  log.setCurrentIndex(log.model()->index(3, 0));  // an old row, as a click leaves it
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->InMemo().setFocus();
  QTest::keyClick(&window->InMemo(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &log);
  EXPECT_EQ(log.currentIndex().row(), 39);
  EXPECT_TRUE(log.LastLineInView());
  QTest::keyClick(&log, Qt::Key_Up);
  EXPECT_EQ(log.currentIndex().row(), 38);
}

TEST_F(MainWindowTest, AChangedWatchRowIsScrolledIntoView) {
  // All 26 letters: z, changed by line 2, is in the last row, below the rows shown.
  window->Operations().SetProgramText(
      "var a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z;\nbegin\nz:=1;\nend.");
  for (int press = 0; press < 3; ++press) Click("Execute");
  WatchGrid& watch = window->Watch();
  ASSERT_EQ(watch.Cell(26, 0), "   z");
  ASSERT_GT(watch.verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(watch.verticalScrollBar()->value(), 0);
  Click("Execute");
  ASSERT_TRUE(watch.IsHighlighted(26));
  const QRect row = watch.visualItemRect(watch.item(25, 1));
  EXPECT_TRUE(watch.viewport()->rect().contains(row)) << row.y();
}

}  // namespace
}  // namespace korvane::desktop
