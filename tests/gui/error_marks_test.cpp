// SPDX-License-Identifier: MIT
// Errors where the learner looks: the lines an error line names are marked, underlined and
// explained on hover; error lines stand out in the log.
#include <QHelpEvent>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolTip>

#include "gui_fixture.h"
#include "language/error_explanations.h"
#include "tests/gui/log_rows.h"

namespace korvane::desktop {
namespace {

// Two unknown lines: the third stage fails with an error line for each.
constexpr const char* kTwoUnknownLines = "var a,b;\nbegin\na:=B;\nb:=a+9;\nend.";
constexpr const char* kUnknownOn2 = "ERROR#16: LINE#02 VARIABLE:_ DESCRIPTION:UNKNOWN_STRING";
constexpr const char* kUnknownOn3 = "ERROR#16: LINE#03 VARIABLE:_ DESCRIPTION:UNKNOWN_STRING";

// True when some character of editor line `line` is shown with a wavy underline.
bool IsUnderlined(const ProgramEditor& editor, int line) {
  const QTextBlock block = editor.document()->findBlockByNumber(line);
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline) return true;
  }
  return false;
}

// The tooltip the editor shows when the mouse rests on editor line `line`, over its text or,
// with `inGutter`, beside it over the line numbers; empty when it shows none there (it leaves
// the event unaccepted).
QString HoverText(ProgramEditor& editor, int line, bool inGutter = false) {
  QWidget* over =
      inGutter ? editor.findChild<QWidget*>(QStringLiteral("LineNumbers")) : editor.viewport();
  if (over == nullptr) return QStringLiteral("(no gutter)");
  const QTextBlock block = editor.document()->findBlockByNumber(line);
  QPoint at = editor.cursorRect(QTextCursor(block)).center();
  if (inGutter) at.setX(2);
  QHelpEvent hover(QEvent::ToolTip, at, over->mapToGlobal(at));
  QApplication::sendEvent(over, &hover);
  return hover.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(MainWindowTest, AFailingCheckMarksUnderlinesAndExplainsTheLinesItNames) {
  window->Operations().SetProgramText(kTwoUnknownLines);
  Choose("Tools", "Syntax Check");
  ProgramEditor& editor = window->InMemo();
  EXPECT_EQ(editor.ErrorMarkLines(), (std::vector<int>{2, 3}));
  for (const int line : {2, 3}) {
    EXPECT_TRUE(IsUnderlined(editor, line)) << line;
    EXPECT_EQ(HoverText(editor, line), AsToolTip(editor.ErrorMark(line))) << line;
    EXPECT_EQ(HoverText(editor, line, true), AsToolTip(editor.ErrorMark(line))) << line;
  }
  for (const int line : {0, 1, 4}) {
    EXPECT_FALSE(IsUnderlined(editor, line)) << line;
    EXPECT_EQ(HoverText(editor, line), QString()) << line;
    EXPECT_EQ(HoverText(editor, line, true), QString()) << line;
  }
  EXPECT_TRUE(editor.ErrorMark(2).startsWith(QString::fromLatin1(kUnknownOn2)));
  EXPECT_TRUE(editor.ErrorMark(3).startsWith(QString::fromLatin1(kUnknownOn3)));

  // Editing line 2 takes its mark and underline away; line 3 keeps its own.
  editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(2)));
  editor.moveCursor(QTextCursor::EndOfBlock);
  QTest::keyClick(&editor, Qt::Key_Backspace);
  EXPECT_EQ(editor.ErrorMarkLines(), (std::vector<int>{3}));
  EXPECT_FALSE(IsUnderlined(editor, 2));
  EXPECT_EQ(HoverText(editor, 2), QString());
  EXPECT_TRUE(IsUnderlined(editor, 3));

  // The next check marks only what it finds: once it passes, nothing.
  window->Operations().SetProgramText("var a;\nbegin\na:=1;\nend.");
  editor.AddErrorMark(1, ErrorSource::kCheck, QStringLiteral("left over"));
  Choose("Tools", "Syntax Check");
  EXPECT_TRUE(editor.ErrorMarkLines().empty());
  EXPECT_FALSE(IsUnderlined(editor, 1));
}

TEST_F(MainWindowTest, ACheckOfManyFaultyLinesMarksThemAll) {
  // More lines than are formatted one by one: the marks are shown in one pass.
  constexpr int kFaulty = 100;
  std::string text = "var a;\nbegin\n";
  for (int i = 0; i < kFaulty; ++i) text += "a:=B;\n";
  text += "end.";
  window->Operations().SetProgramText(text);
  Choose("Tools", "Syntax Check");
  ProgramEditor& editor = window->InMemo();
  std::vector<int> faulty;
  for (int line = 2; line < 2 + kFaulty; ++line) faulty.push_back(line);
  EXPECT_EQ(editor.ErrorMarkLines(), faulty);
  for (const int line : faulty) ASSERT_TRUE(IsUnderlined(editor, line)) << line;
  EXPECT_FALSE(IsUnderlined(editor, 0));
  // Two error lines on one line are both shown; the next check of a mended text clears all.
  window->Operations().SetProgramText("var a;\nbegin\na:=1;\nend.");
  for (int line = 0; line < 4; ++line)
    editor.AddErrorMark(line, ErrorSource::kCheck, QStringLiteral("old"));
  editor.AddErrorMarks(ErrorSource::kCheck,
                       {{1, QStringLiteral("again")}, {7, QStringLiteral("outside the text")}});
  EXPECT_EQ(editor.ErrorMark(1), QStringLiteral("old\n\nagain"));
  Choose("Tools", "Syntax Check");
  EXPECT_TRUE(editor.ErrorMarkLines().empty());
}

TEST_F(MainWindowTest, ARunsErrorLinesMarkTheirLinesBesideTheChecks) {
  // The check finds line 3 unknown; a run with an escaped question adds a WRONG_INPUT for a
  // on line 2, and the run goes on.
  window->Operations().SetProgramText("var a,b;\nbegin\nreadln(a);\nb:=B;\nend.");
  Choose("Tools", "Syntax Check");
  ProgramEditor& editor = window->InMemo();
  const QString checked = editor.ErrorMark(3);
  typing = {std::nullopt};
  Choose("Tools", "Stop at Errors");  // off: the run goes on past its error
  Choose("Tools", "Run to End");
  EXPECT_EQ(editor.ErrorMarkLines(), (std::vector<int>{2, 3}));
  EXPECT_TRUE(editor.ErrorMark(2).startsWith(
      QStringLiteral("ERROR#29: LINE#02 VARIABLE:a DESCRIPTION:WRONG_INPUT\n")));
  EXPECT_EQ(editor.ErrorMark(3), checked);
  // A new run replaces the run's marks: answered this time, line 2 has none; the check's stay.
  typing = {"1"};
  Choose("Tools", "Run to End");
  EXPECT_EQ(editor.ErrorMarkLines(), (std::vector<int>{3}));
  EXPECT_EQ(editor.ErrorMark(3), checked);
}

TEST_F(MainWindowTest, ErrorLinesOfTheLogStandOutInTheirOwnColour) {
  window->Operations().SetProgramText("var a;\nbegin\na:=1;");
  Choose("Tools", "Syntax Check");
  const LogView& log = window->OutputMemo();
  ASSERT_EQ(log.Line(1), "ERROR#06: LINE#__ VARIABLE:_ DESCRIPTION:END_EXPECTED");
  const QBrush plain = LogRowColour(log, 0);
  const QBrush error = LogRowColour(log, 1);
  EXPECT_NE(error, plain);
  for (const int i : {0, 2, 3}) EXPECT_EQ(LogRowColour(log, i), plain) << i;
  // The shown text is the line itself.
  EXPECT_EQ(LogRowText(log, 1).toStdString(), log.Line(1));
}

// A double-click on a log line, as the platform delivers it.
void DoubleClick(LogView& log, int row) {
  const QPoint at = LogRowRect(log, row).center();
  QTest::mouseClick(log.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(log.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(log.viewport(), Qt::LeftButton, {}, at);
}

TEST_F(MainWindowTest, AnErrorThatNamesNoLineLeadsToItsLikelyLine) {
  // No end. line: the fault most likely lies on the last line.
  window->Operations().SetProgramText("var a;\nbegin\na:=1;");
  Choose("Tools", "Syntax Check");
  LogView& log = window->OutputMemo();
  ASSERT_EQ(log.Line(1), "ERROR#06: LINE#__ VARIABLE:_ DESCRIPTION:END_EXPECTED");
  const QString status = window->StatusLine().text();
  DoubleClick(log, 1);
  EXPECT_EQ(window->InMemo().textCursor().blockNumber(), 2);
  EXPECT_EQ(window->StatusLine().text(), status);
  // The error line's tooltip explains it; a message has none.
  // (as rich text, which a tooltip wraps)
  EXPECT_EQ(QTextDocumentFragment::fromHtml(LogRowToolTip(log, 1)).toPlainText().toStdString(),
            ExplainError(6)->explanation);
  EXPECT_TRUE(LogRowToolTip(log, 0).isEmpty());

  // An Optimize error points at no line: the cursor stays, the status line says so.
  window->InMemo().moveCursor(QTextCursor::Start);
  window->Operations().AppendLog("ERROR#30: LINE#__ VARIABLE:_ DESCRIPTION:OPTIMIZATION_ERROR");
  DoubleClick(log, log.LineCount() - 1);
  EXPECT_EQ(window->InMemo().textCursor().blockNumber(), 0);
  EXPECT_EQ(window->StatusLine().text(), QStringLiteral("This error names no line"));
}

}  // namespace
}  // namespace korvane::desktop
