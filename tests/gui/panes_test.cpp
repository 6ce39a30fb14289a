// SPDX-License-Identifier: MIT
// The desktop panes as a user meets them: typing into InMemo, the log's display, the Watch's
// sizes and tooltips, the line numbers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "desktop/desktop_window.h"
#include "desktop/log_view.h"
#include "desktop/program_editor.h"
#include "desktop/program_highlighter.h"
#include "desktop/watch_grid.h"
#include "tests/gui/log_rows.h"
#include "tests/test_support.h"

namespace korvane::desktop {
namespace {

class PanesTest : public ::testing::Test {
 protected:
  PanesTest() : window_(editor_, log_, watch_, nullptr, nullptr) {
    editor_.resize(400, 300);
    editor_.show();
    log_.show();
  }
  ProgramEditor editor_;
  LogView log_;
  WatchGrid watch_;
  DesktopWindow window_;
};

TEST_F(PanesTest, BlockedEditorRefusesTypingAndPasting) {
  window_.SetProgramText("var a;");
  editor_.moveCursor(QTextCursor::End);
  window_.SetInMemoBlocked(true);
  QTest::keyClicks(&editor_, "bc");
  QTest::keyClick(&editor_, Qt::Key_Backspace);
  QTest::keyClick(&editor_, Qt::Key_Return);
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  editor_.paste();
  EXPECT_EQ(window_.GetProgramLineCount(), 1);
  EXPECT_EQ(LineAsRead(window_, 0), "var a;");

  window_.SetInMemoBlocked(false);
  QTest::keyClick(&editor_, Qt::Key_Backspace);
  QTest::keyClicks(&editor_, "b;");
  QTest::keyClick(&editor_, Qt::Key_Return);
  QTest::keyClicks(&editor_, "begin");
  ASSERT_EQ(window_.GetProgramLineCount(), 2);
  EXPECT_EQ(LineAsRead(window_, 0), "var ab;\r\n");  // Enter ends the line
  EXPECT_EQ(LineAsRead(window_, 1), "begin");
}

// Types `text` one character at a time, as a keyboard with those keys would.
void TypeCharacters(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

TEST_F(PanesTest, CharactersOutsideLatin1BecomeAQuestionMark) {
  // Typed: the euro sign and a Cyrillic letter are no bytes of an 8-bit program; é is.
  TypeCharacters(&editor_, QString::fromUtf8("a\u20ACb\u0436\u00E9"));
  EXPECT_EQ(LineAsRead(window_, 0), "a?b?\xE9");
  EXPECT_EQ(editor_.toPlainText(), QString::fromUtf8("a?b?\u00E9"));  // shown as held

  // Pasted: one '?' for each character, a character beyond 16 bits included; line breaks kept.
  editor_.clear();
  QApplication::clipboard()->setText(QString::fromUtf8("x\u2264y\n\U0001F600z"));
  editor_.paste();
  ASSERT_EQ(window_.GetProgramLineCount(), 2);
  EXPECT_EQ(LineAsRead(window_, 0), "x?y\r\n");
  EXPECT_EQ(LineAsRead(window_, 1), "?z");
}

TEST_F(PanesTest, LogShowsTabsExpandedAndCannotBeSelected) {
  window_.AppendLog("a\tb");
  ASSERT_EQ(log_.LineCount(), 1);
  EXPECT_EQ(LogRowText(log_, 0), QStringLiteral("a       b"));
  EXPECT_EQ(window_.GetLogLine(0), "a\tb");
  QTest::mouseClick(log_.viewport(), Qt::LeftButton, {}, LogRowRect(log_, 0).center());
  EXPECT_TRUE(log_.selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(PanesTest, CopyTakesTheCurrentLogLineAsShown) {
  window_.AppendLog("first");
  window_.AppendLog("se\tcond \xe9");
  window_.AppendLog("third");
  log_.setCurrentIndex(log_.model()->index(1, 0));
  QApplication::clipboard()->clear();
  QTest::keySequence(&log_, QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("se      cond \u00e9"));
}

TEST_F(PanesTest, WatchColumnWidthsAndHeader) {
  ASSERT_EQ(watch_.logicalDpiX(), 96);  // the offscreen screen of the tests
  window_.SetWatchColumnWidth(0, 1050);
  window_.SetWatchColumnWidth(1, 3700);
  EXPECT_EQ(watch_.columnWidth(0), 70);   // 1050 / 1440 inch at 96 dpi
  EXPECT_EQ(watch_.columnWidth(1), 247);  // 246.67

  window_.SetWatchCell(0, 1, "  Value (in 4-based system)");
  window_.SetWatchCell(1, 0, "   b");
  window_.SetWatchCell(1, 1, "3333.0000.0000.0000.0000.0011.");
  window_.SetWatchCell(2, 1, "0000.0000.0000.0000.0001.0000.");
  // row 0 is the fixed header: the column's header, with its two leading blanks
  EXPECT_EQ(watch_.horizontalHeaderItem(1)->text(), QStringLiteral("  Value (in 4-based system)"));
  EXPECT_EQ(watch_.item(0, 1)->text(), QStringLiteral("3333.0000.0000.0000.0000.0011."));
  window_.SetWatchCell(2, 1, "");
  EXPECT_EQ(watch_.item(1, 1)->text(), QString());
  EXPECT_EQ(watch_.rowCount() + 1, 27);              // 26 rows under the header
  EXPECT_TRUE(watch_.verticalHeader()->isHidden());  // no fixed column
}

// The format each character of editor line `line` is shown in, as its layout holds them.
std::vector<QTextCharFormat> ShownFormats(const ProgramEditor& editor, int line) {
  const QTextBlock block = editor.document()->findBlockByNumber(line);
  std::vector<QTextCharFormat> formats(static_cast<std::size_t>(block.length() - 1));
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    for (int i = range.start; i < range.start + range.length; ++i) {
      formats[static_cast<std::size_t>(i)] = range.format;
    }
  }
  return formats;
}

TEST_F(PanesTest, TheProgramShowsInTheColoursOfTheRuleSet) {
  const std::string lines[] = {"var a,b;", "c:=a shl 31;", "A:=7\t", "readln(a); end."};
  window_.SetProgramText(lines[0] + "\n" + lines[1] + "\n" + lines[2]);
  // Typed lines are coloured as they come, not only a text set whole.
  editor_.moveCursor(QTextCursor::End);
  QTest::keyClick(&editor_, Qt::Key_Return);
  QTest::keyClicks(&editor_, QString::fromStdString(lines[3]));
  for (int line = 0; line < 4; ++line) {
    const std::string& text = lines[line];
    std::vector<QTextCharFormat> expected(text.size());
    std::vector<RoleSpan> spans;
    ColourLine(text, spans);
    for (const RoleSpan& span : spans) {
      for (std::size_t i = span.start; i < span.start + span.length; ++i) {
        expected[i] = ProgramHighlighter::FormatOf(span.role);
      }
    }
    EXPECT_EQ(ShownFormats(editor_, line), expected) << text;
  }
  // The roles look different from each other and from plain text.
  std::vector<QBrush> looks = {QTextCharFormat().foreground()};
  for (const TextRole role : {TextRole::kKeyword, TextRole::kVariable, TextRole::kOperator,
                              TextRole::kConstant, TextRole::kInvalid}) {
    const QBrush look = ProgramHighlighter::FormatOf(role).foreground();
    EXPECT_EQ(std::count(looks.begin(), looks.end(), look), 0);
    looks.push_back(look);
  }
}

TEST_F(PanesTest, GutterWidensForLongerTexts) {
  window_.SetProgramText("a\nb");
  const int twoDigits = editor_.GutterWidth();
  EXPECT_GT(twoDigits, 0);
  std::string text;
  for (int i = 0; i < 150; ++i) text += "a:=1;\n";
  window_.SetProgramText(text);
  const int threeDigits = editor_.GutterWidth();
  // One digit wider: a digit's advance may be fractional, and a label's width is rounded as a
  // whole, so the step is that advance to within a pixel.
  EXPECT_NEAR(threeDigits - twoDigits,
              QFontMetricsF(editor_.font()).horizontalAdvance(QLatin1Char('0')), 1.0);
  EXPECT_EQ(editor_.viewport()->geometry().left() - editor_.contentsRect().left(), threeDigits);
}

TEST_F(PanesTest, RunLineIsHighlightedAndShown) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "a:=1;\n";
  window_.SetProgramText(text);
  editor_.ShowRunLine(150);
  ASSERT_EQ(editor_.extraSelections().size(), 1);
  EXPECT_EQ(editor_.extraSelections()[0].cursor.blockNumber(), 150);
  const auto shown = [this](int line) {
    const QTextCursor start(editor_.document()->findBlockByNumber(line));
    return editor_.viewport()->rect().contains(editor_.cursorRect(start));
  };

  EXPECT_TRUE(shown(150));  // scrolled into view, to the middle: the lines after it show too
  EXPECT_TRUE(
      shown(150 + editor_.viewport()->height() / editor_.fontMetrics().lineSpacing() / 2 - 1));
  EXPECT_EQ(editor_.textCursor().blockNumber(), 0);  // the cursor stays where it was
  const int first = editor_.verticalScrollBar()->value();
  editor_.ShowRunLine(149);  // a line in view: no scrolling
  EXPECT_EQ(editor_.verticalScrollBar()->value(), first);
  EXPECT_TRUE(shown(149));
  editor_.ShowRunLine(3);  // a jump back scrolls up to it
  EXPECT_TRUE(shown(3));
  EXPECT_LT(editor_.verticalScrollBar()->value(), first);
  editor_.ShowRunLine(199);  // and the last line down
  EXPECT_TRUE(shown(199));
  editor_.ShowRunLine(500);  // beyond the text: nothing to show
  EXPECT_TRUE(editor_.extraSelections().isEmpty());
  EXPECT_FALSE(editor_.RunLine().has_value());
}

// The run line shown soon is the run line shown at once, once the events are handled: the
// same highlight, the same scrolling, each step from where the one before left the view; a
// ShowRunLine before then takes the place of the one waiting.
TEST_F(PanesTest, RunLineShownSoonIsTheRunLineShownAtOnce) {
  ProgramEditor atOnce;
  atOnce.resize(editor_.size());
  atOnce.show();
  std::string text;
  for (int i = 0; i < 200; ++i) text += "a:=1;\n";
  window_.SetProgramText(text);
  atOnce.ReplaceText(editor_.toPlainText());
  const struct {
    std::optional<int> line;
    std::optional<int> told;        // what RunLine() tells at once
    std::optional<int> thenAtOnce;  // a ShowRunLine before the events are handled
  } steps[] = {
      {150, 150, {}},           // far down: scrolled to the middle
      {149, 149, {}},           // in view: no scrolling
      {3, 3, {}},               // back up
      {500, std::nullopt, {}},  // beyond the text: no highlight
      {199, 199, 40},           // overtaken: line 40 is shown, not 199
      {{}, std::nullopt, {}},   // none
      {120, 120, {}},
  };
  for (const auto& step : steps) {
    atOnce.ShowRunLine(step.thenAtOnce ? step.thenAtOnce : step.line);
    editor_.ShowRunLineSoon(step.line);
    EXPECT_EQ(editor_.RunLine(), step.told);
    if (step.thenAtOnce) editor_.ShowRunLine(step.thenAtOnce);
    QCoreApplication::processEvents();
    EXPECT_EQ(editor_.RunLine(), atOnce.RunLine());
    EXPECT_EQ(editor_.verticalScrollBar()->value(), atOnce.verticalScrollBar()->value());
    ASSERT_EQ(editor_.extraSelections().size(), atOnce.extraSelections().size());
    if (!atOnce.extraSelections().isEmpty()) {
      EXPECT_EQ(editor_.extraSelections()[0].cursor.blockNumber(),
                atOnce.extraSelections()[0].cursor.blockNumber());
    }
  }
}

}  // namespace
}  // namespace korvane::desktop
