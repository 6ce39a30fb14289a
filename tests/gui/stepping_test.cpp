// SPDX-License-Identifier: MIT
// Stopping where the learner chooses and seeing where the run goes next: breakpoints, Run to
// Cursor, marks that follow their lines through edits, and the next-line arrow.
#include <QTemporaryDir>
#include <QTextBlock>
#include <fstream>

#include "gui_fixture.h"
#include "interpreter/step_back.h"

namespace korvane::desktop {
namespace {

// readln(a), then an if-block on a>b; line 9 is end.
constexpr const char* kTenLines =
    "var a,b;\nbegin\nreadln(a);\nif\na>b\nthen\nb:=a;\nelse\nb:=1;\nend.";

class SteppingTest : public MainWindowTest {
 protected:
  // Puts the text cursor at the start of editor line `line`.
  void PutCursorOn(int line) {
    window->InMemo().setTextCursor(
        QTextCursor(window->InMemo().document()->findBlockByNumber(line)));
  }
  std::string LastLog() const { return Log().empty() ? std::string() : Log().back(); }
};

TEST_F(SteppingTest, RunToEndStopsBeforeEachBreakpoint) {
  window->Operations().SetProgramText(kTenLines);
  ProgramEditor& editor = window->InMemo();
  EXPECT_TRUE(editor.ToggleBreakpoint(0));
  EXPECT_TRUE(editor.ToggleBreakpoint(6));
  typing = {"2"};
  // Line 0 is the first one a press handles: only the start press is made.
  Choose("Tools", "Run to End");
  EXPECT_EQ(LastLog(), "MESSAGE: InMemo has been blocked");
  EXPECT_EQ(editor.NextLine(), 0);
  // Then on to the press before b:=a, the THEN assignment the if jumps to.
  Choose("Tools", "Run to End");
  EXPECT_EQ(LastLog(), "MESSAGE: Jump to THEN will be done");
  EXPECT_EQ(editor.RunLine(), 3);
  EXPECT_EQ(editor.NextLine(), 6);
  EXPECT_TRUE(editor.isReadOnly());
  // A breakpoint on a line the run skips does not stop it.
  editor.ToggleBreakpoint(6);
  EXPECT_FALSE(editor.HasBreakpoint(6));
  editor.ToggleBreakpoint(8);
  QTest::keyClick(window.get(), Qt::Key_F9);
  EXPECT_EQ(LastLog(), "MESSAGE: InMemo has been unblocked");
  EXPECT_EQ(inputOpenings.size(), 1u);
  EXPECT_EQ(editor.Breakpoints(), (std::vector<int>{0, 8}));
}

TEST_F(SteppingTest, RunToCursorStopsBeforeTheCursorsLineOnce) {
  window->Operations().SetProgramText(kTenLines);
  PutCursorOn(2);
  QTest::keyClick(window.get(), Qt::Key_F4);
  // Stopped before readln(a): nothing asked yet.
  EXPECT_EQ(LastLog(), "MESSAGE: The line #01 has been recognized: MST_BEGIN");
  EXPECT_EQ(window->InMemo().NextLine(), 2);
  EXPECT_TRUE(inputOpenings.empty());
  // The mark was for that one run to the cursor: no breakpoint is left behind.
  EXPECT_TRUE(window->InMemo().Breakpoints().empty());
  // From there, Run to Cursor on a line the run passes over (the ELSE assignment with the
  // THEN branch taken) runs to the end.
  PutCursorOn(8);
  typing = {"2"};
  Choose("Tools", "Run to Cursor");
  EXPECT_EQ(LastLog(), "MESSAGE: InMemo has been unblocked");
}

TEST_F(SteppingTest, F2AndAClickInTheGutterToggleABreakpoint) {
  window->Operations().SetProgramText(kTenLines);
  ProgramEditor& editor = window->InMemo();
  PutCursorOn(4);
  QTest::keyClick(&editor, Qt::Key_F2);
  EXPECT_EQ(editor.Breakpoints(), (std::vector<int>{4}));
  EXPECT_EQ(Program(), kTenLines);  // F2 types nothing
  QWidget* gutter = editor.findChild<QWidget*>(QStringLiteral("LineNumbers"));
  ASSERT_NE(gutter, nullptr);
  const QTextBlock line7 = editor.document()->findBlockByNumber(7);
  const QPoint beside7(2, editor.cursorRect(QTextCursor(line7)).center().y());
  QTest::mouseClick(gutter, Qt::LeftButton, {}, beside7);
  EXPECT_EQ(editor.Breakpoints(), (std::vector<int>{4, 7}));
  QTest::mouseClick(gutter, Qt::LeftButton, {}, beside7);
  QTest::keyClick(&editor, Qt::Key_F2);
  EXPECT_TRUE(editor.Breakpoints().empty());
  // New Text and Open Text start a text without marks, and so does the undo of either.
  editor.ToggleBreakpoint(1);
  saveAnswers = {SaveAnswer::kDiscard};  // the text was never saved
  Choose("File", "New Text");
  EXPECT_TRUE(editor.Breakpoints().empty());
  const QTemporaryDir folder;
  const std::string path = folder.filePath(QStringLiteral("ten.kvn")).toStdString();
  std::ofstream(path, std::ios::binary) << kTenLines;
  window->Operations().SetProgramText(kTenLines);
  editor.ToggleBreakpoint(3);
  editor.AddErrorMark(4, ErrorSource::kCheck, QStringLiteral("four"));
  saveAnswers = {SaveAnswer::kDiscard};
  chooserAnswers = {path};
  Choose("File", "Open Text...");
  ASSERT_EQ(Program(), kTenLines);
  EXPECT_TRUE(editor.Breakpoints().empty());
  EXPECT_TRUE(editor.ErrorMarkLines().empty());
  editor.ToggleBreakpoint(3);
  editor.undo();
  EXPECT_TRUE(editor.Breakpoints().empty());
}

// An edit of the five-line text "l0".."l4" with a breakpoint on line 2 and an error mark on
// lines 2 and 3; where the marks are afterwards.
struct EditCase {
  const char* what;
  int line;     // the line the cursor is put on
  bool atEnd;   // at its end, else at its start
  Qt::Key key;  // the key pressed there
  const char* typed;
  std::vector<int> breakpoints;
  std::vector<int> errorLines;
};

TEST_F(SteppingTest, MarksFollowTheirLinesThroughEdits) {
  const EditCase cases[] = {
      {"Enter at the start of the line moves it down", 2, false, Qt::Key_Return, "", {3}, {3, 4}},
      {"Enter at its end leaves it", 2, true, Qt::Key_Return, "", {2}, {4}},
      {"a line inserted above moves it down", 1, true, Qt::Key_Return, "", {3}, {3, 4}},
      {"typing into it keeps the breakpoint, not the error",
       2,
       true,
       Qt::Key_unknown,
       "x",
       {2},
       {3}},
      {"the line above joined to the one before moves it up",
       1,
       false,
       Qt::Key_Backspace,
       "",
       {1},
       {1, 2}},
      {"joined to the line above, it marks the joined line",
       2,
       false,
       Qt::Key_Backspace,
       "",
       {1},
       {2}},
      {"its next line joined to it", 2, true, Qt::Key_Delete, "", {2}, {}},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    window->Operations().SetProgramText("l0\nl1\nl2\nl3\nl4");
    ProgramEditor& editor = window->InMemo();
    editor.ToggleBreakpoint(2);
    editor.AddErrorMark(2, ErrorSource::kCheck, QStringLiteral("two"));
    editor.AddErrorMark(3, ErrorSource::kRun, QStringLiteral("three"));
    PutCursorOn(c.line);
    if (c.atEnd) editor.moveCursor(QTextCursor::EndOfBlock);
    if (c.key != Qt::Key_unknown) QTest::keyClick(&editor, c.key);
    Type(QString::fromLatin1(c.typed));
    EXPECT_EQ(editor.Breakpoints(), c.breakpoints) << Program();
    EXPECT_EQ(editor.ErrorMarkLines(), c.errorLines) << Program();
  }
}

TEST_F(SteppingTest, MarksOfADeletedLineGo) {
  window->Operations().SetProgramText("l0\nl1\nl2\nl3");
  ProgramEditor& editor = window->InMemo();
  editor.ToggleBreakpoint(1);
  editor.ToggleBreakpoint(2);
  // Line 1 selected whole, its break included, and deleted: line 2 moves up with its mark.
  QTextCursor cursor(editor.document()->findBlockByNumber(1));
  cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
  editor.setTextCursor(cursor);
  QTest::keyClick(&editor, Qt::Key_Delete);
  EXPECT_EQ(Program(), "l0\nl2\nl3");
  EXPECT_EQ(editor.Breakpoints(), (std::vector<int>{1}));
  // Lines pasted over a selection from inside line 0 to inside line 2: line 1's mark goes.
  window->Operations().SetProgramText("l0\nl1\nl2\nl3");
  editor.ToggleBreakpoint(1);
  editor.ToggleBreakpoint(3);
  cursor = QTextCursor(editor.document()->findBlockByNumber(0));
  cursor.movePosition(QTextCursor::Right);
  cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
  cursor.insertText(QStringLiteral("x\ny\nz"));
  EXPECT_EQ(Program(), "lx\ny\nz2\nl3");
  EXPECT_EQ(editor.Breakpoints(), (std::vector<int>{3}));
}

TEST_F(SteppingTest, StepBackPutsTheWindowAsItWasBeforeThePress) {
  window->Operations().SetProgramText(kTenLines);
  ProgramEditor& editor = window->InMemo();
  typing = {"2", "2", "2"};
  // What the window shows after each press: the log, the run line, the arrow, the marked
  // Watch rows, whether the editor is blocked and the status line.
  struct Shown {
    std::vector<std::string> log;
    std::optional<int> runLine, nextLine;
    std::vector<bool> marked;
    bool blocked;
    QString status;
    bool operator==(const Shown&) const = default;
  };
  const auto shown = [&] {
    std::vector<bool> marked;
    for (int row = 1; row <= 3; ++row) marked.push_back(window->Watch().IsHighlighted(row));
    return Shown{Log(),  editor.RunLine(),    editor.NextLine(),
                 marked, editor.isReadOnly(), window->StatusLine().text()};
  };
  const auto reason = [](StepBackOutcome outcome) {
    const std::string_view text = StepBackStatusText(outcome);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  };
  std::vector<Shown> afterPress = {shown()};
  for (int press = 0; press < 7; ++press) {  // the whole run, to its end
    Click("Execute");
    afterPress.push_back(shown());
  }
  ASSERT_FALSE(editor.isReadOnly());
  // Back press by press, Shift+F8 and the menu in turn, to before the start press.
  for (std::size_t press = 7; press > 0; --press) {
    if (press % 2 == 0) {
      QTest::keyClick(window.get(), Qt::Key_F8, Qt::ShiftModifier);
    } else {
      Choose("Tools", "Step Back");
    }
    EXPECT_EQ(shown(), afterPress[press - 1]) << "back to after press " << press - 1;
  }
  // Nothing more to undo: nothing changes and the status line says why.
  Choose("Tools", "Step Back");
  Shown unchanged = afterPress[0];
  unchanged.status = reason(StepBackOutcome::kNoPress);
  EXPECT_EQ(shown(), unchanged);
  EXPECT_FALSE(unchanged.status.isEmpty());

  // Pressing again after stepping back asks the readln again.
  for (int press = 0; press < 4; ++press) Click("Execute");
  Choose("Tools", "Step Back");
  Click("Execute");
  ASSERT_EQ(inputOpenings.size(), 3u);
  EXPECT_EQ(Log(), afterPress[4].log);
  // Another command ends the history: Step Back does nothing and says why.
  Choose("Tools", "Syntax Check");
  const std::vector<std::string> checked = Log();
  Choose("Tools", "Step Back");
  EXPECT_EQ(Log(), checked);
  EXPECT_EQ(editor.RunLine(), 2);
  EXPECT_EQ(window->StatusLine().text(), reason(StepBackOutcome::kForgotten));
}

TEST_F(SteppingTest, StepBackTakesThePresssErrorMarksAway) {
  // The escaped question is a WRONG_INPUT for a on line 2.
  window->Operations().SetProgramText("var a;\nbegin\nreadln(a);\nend.");
  for (int press = 0; press < 5; ++press) Click("Execute");  // to the end of the run
  EXPECT_EQ(window->InMemo().ErrorMarkLines(), (std::vector<int>{2}));
  Choose("Tools", "Step Back");
  EXPECT_EQ(window->InMemo().ErrorMarkLines(), (std::vector<int>{2}));  // the end press
  Choose("Tools", "Step Back");
  EXPECT_TRUE(window->InMemo().ErrorMarkLines().empty());
  EXPECT_EQ(window->InMemo().NextLine(), 2);
}

// The program of the arrow: an if-block whose THEN branch is taken (a is 0), and an else on
// the last-but-one line, whose skip leaves the text.
constexpr const char* kElseNearTheEnd = "var a;\nbegin\nif\na=0\nthen\na:=1\nelse\na:=2";

TEST_F(SteppingTest, TheNextLineArrowFollowsJumpsAndSkips) {
  // THEN taken in the ten-line program (answer 2), then the ELSE branch (answer 0).
  struct Arrow {
    const char* answer;
    std::vector<std::optional<int>> next;  // after each press
  };
  const Arrow runs[] = {
      // start, var, begin, readln, if (to THEN: b:=a on 6), b:=a (else on 7 skips to 9), end.
      {"2", {0, 1, 2, 3, 6, 9, std::nullopt}},
      // ... if (to ELSE: b:=1 on 8), b:=1, end.
      {"0", {0, 1, 2, 3, 8, 9, std::nullopt}},
  };
  for (const Arrow& run : runs) {
    SCOPED_TRACE(run.answer);
    window->Operations().SetProgramText(kTenLines);
    typing = {run.answer};
    EXPECT_EQ(window->InMemo().NextLine(), std::nullopt);  // idle: the press starts a run
    for (std::size_t press = 0; press < run.next.size(); ++press) {
      Click("Execute");
      EXPECT_EQ(window->InMemo().NextLine(), run.next[press]) << "press " << press + 1;
    }
  }

  // The next press goes past the last line: no arrow, and the status line says so.
  window->Operations().SetProgramText(kElseNearTheEnd);
  for (int press = 0; press < 5; ++press) Click("Execute");  // ... if (to THEN), a:=1
  EXPECT_EQ(window->InMemo().RunLine(), 5);
  EXPECT_TRUE(window->InMemo().isReadOnly());
  EXPECT_EQ(window->InMemo().NextLine(), std::nullopt);
  EXPECT_EQ(window->StatusLine().text(),
            QStringLiteral("Running: line 05 handled, next past the last line"));
}

}  // namespace
}  // namespace korvane::desktop
