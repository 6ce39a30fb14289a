// SPDX-License-Identifier: MIT
// View > Check While Typing: off at first; on, the lines Syntax Check names are marked a moment
// after typing stops, the same marks the command gives, and nothing is written to the log.
#include <QTextBlock>
#include <QTextCursor>

#include "gui_fixture.h"

namespace korvane::desktop {
namespace {

// How long a test waits for the marks, well past the pause after typing.
constexpr int kMarksWaitMs = 5000;
// Line 2 lacks its ';', which the fourth stage names.
constexpr const char* kOneFault = "var a;\nbegin\na:=1\nend.";

class CheckWhileTypingTest : public MainWindowTest {
 protected:
  bool OptionIsOn() const {
    for (QAction* action : Menu(QStringLiteral("View"))->actions()) {
      if (Plain(action->text()) == QStringLiteral("Check While Typing")) return action->isChecked();
    }
    return false;
  }
  bool WaitForMarks(bool wanted) const {
    return QTest::qWaitFor(
        [this, wanted] { return window->InMemo().ErrorMarkLines().empty() != wanted; },
        kMarksWaitMs);
  }
};

TEST_F(CheckWhileTypingTest, IsOffAtFirst) {
  EXPECT_FALSE(OptionIsOn());
  window->InMemo().setPlainText(QString::fromLatin1(kOneFault));
  QTest::qWait(1000);
  EXPECT_TRUE(window->InMemo().ErrorMarkLines().empty());
  EXPECT_TRUE(Log().empty());
}

TEST_F(CheckWhileTypingTest, MarksWhatTheCheckNamesAndLogsNothing) {
  Choose(QStringLiteral("View"), QStringLiteral("Check While Typing"));
  ASSERT_TRUE(OptionIsOn());
  window->InMemo().setPlainText(QString::fromLatin1("var a;\nbegin\na:=1;\nend."));
  QTest::qWait(800);
  EXPECT_TRUE(window->InMemo().ErrorMarkLines().empty());
  // The learner deletes the ';' of line 2.
  QTextCursor cursor(window->InMemo().document()->findBlockByNumber(2));
  cursor.movePosition(QTextCursor::EndOfBlock);
  window->InMemo().setTextCursor(cursor);
  QTest::keyClick(&window->InMemo(), Qt::Key_Backspace);
  ASSERT_TRUE(WaitForMarks(true));
  EXPECT_EQ(window->InMemo().ErrorMarkLines(), (std::vector<int>{2}));
  const QString typingMark = window->InMemo().ErrorMark(2);
  EXPECT_TRUE(Log().empty());
  // The command marks the same line with the same text, and writes its log.
  Choose(QStringLiteral("Tools"), QStringLiteral("Syntax Check"));
  EXPECT_EQ(window->InMemo().ErrorMarkLines(), (std::vector<int>{2}));
  EXPECT_EQ(window->InMemo().ErrorMark(2), typingMark);
  EXPECT_FALSE(Log().empty());
  // Typing the ';' again takes the mark away after the pause.
  Type(QStringLiteral(";"));
  EXPECT_TRUE(WaitForMarks(false));
  // Turned off, it leaves the text unmarked.
  Choose(QStringLiteral("View"), QStringLiteral("Check While Typing"));
  QTest::keyClick(&window->InMemo(), Qt::Key_Backspace);
  QTest::qWait(1000);
  EXPECT_TRUE(window->InMemo().ErrorMarkLines().empty());
}

}  // namespace
}  // namespace korvane::desktop
