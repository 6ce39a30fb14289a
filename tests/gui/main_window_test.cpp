// SPDX-License-Identifier: MIT
// The main window as a user meets it: its menus and buttons, the keyboard, and every command
// of the table routed to the core.
#include <QApplication>
#include <QFontInfo>
#include <QListWidget>
#include <QWheelEvent>

#include "desktop/dialog_units.h"
#include "desktop/fonts.h"
#include "desktop/layout.h"
#include "gui_fixture.h"
#include "tests/gui/log_rows.h"
#include "window/headless_window.h"
#include "workbench/system_files.h"

namespace korvane::desktop {
namespace {

TEST_F(MainWindowTest, MenusAndButtonsOfTheCommandTable) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvane"));
  std::vector<std::string> titles;
  for (QAction* action : window->menuBar()->actions())
    titles.push_back(Plain(action->text()).toStdString());
  // The table's three menus, and Edit and View beside them.
  EXPECT_EQ(titles, (std::vector<std::string>{"File", "Edit", "Tools", "View", "Help"}));
  EXPECT_EQ(MenuItems("File"),
            (std::vector<std::string>{"New Text", "Open Text...", "Save Text...", "Open Task...",
                                      "Recent Files", "Examples", "-", "New Log", "Save Log...",
                                      "-", "Exit"}));
  EXPECT_EQ(MenuItems("Edit"), (std::vector<std::string>{"Find...", "Find Next", "Go to Line..."}));
  // The table's two tools first; then the buttons with the ways to run, breakpoints, Check My
  // Work and the zoom.
  EXPECT_EQ(MenuItems("Tools"),
            (std::vector<std::string>{"Syntax Check", "Optimize", "-", "Execute", "Step Back",
                                      "Run to End", "Run to Cursor", "Stop", "Stop at Errors",
                                      "Predict", "-", "Toggle Breakpoint", "-", "Check My Work",
                                      "-", "Zoom In", "Zoom Out", "Normal Size"}));
  EXPECT_EQ(MenuItems("View"),
            (std::vector<std::string>{"Trace Table", "Decimal Values", "Check While Typing", "-",
                                      "Theme", "Language"}));
  EXPECT_EQ(MenuItems("Help"), (std::vector<std::string>{"Error Codes...", "About..."}));
  for (const QString& title :
       {QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Tools"),
        QStringLiteral("View"), QStringLiteral("Help")}) {
    for (QAction* action : Menu(title)->actions()) EXPECT_TRUE(action->isEnabled());
  }
  ASSERT_NE(Button("Execute"), nullptr);
  ASSERT_NE(Button("Stop"), nullptr);
  EXPECT_FALSE(Button("Execute")->isDefault());
  EXPECT_FALSE(Button("Execute")->autoDefault());
  EXPECT_TRUE(Button("Execute")->isEnabled());
  EXPECT_TRUE(Button("Stop")->isEnabled());
}

TEST_F(MainWindowTest, ShortcutsAreTheStandardOnesAndF8) {
  const auto shortcut = [this](const QString& menu, const QString& item) {
    for (QAction* action : Menu(menu)->actions()) {
      if (Plain(action->text()) == item) return action->shortcut();
    }
    return QKeySequence();
  };
  EXPECT_EQ(shortcut("File", "New Text"), QKeySequence(QKeySequence::New));
  EXPECT_EQ(shortcut("File", "Open Text..."), QKeySequence(QKeySequence::Open));
  EXPECT_EQ(shortcut("File", "Save Text..."), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(shortcut("File", "Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(shortcut("Tools", "Execute"), QKeySequence(Qt::Key_F8));
  // Pressed in the editor, a shortcut of the window reaches its command.
  window->Operations().SetProgramText("var a;\nbegin\nend.");
  window->InMemo().setFocus();
  QTest::keyClick(&window->InMemo(), Qt::Key_F9, Qt::ControlModifier);  // Syntax Check
  HeadlessWindow headless;
  SystemFiles files;
  Workbench bench(headless, files);
  headless.SetProgramText("var a;\nbegin\nend.");
  RunCommand(bench, CommandId::kSyntaxCheck);
  EXPECT_FALSE(Log().empty());
  EXPECT_EQ(Log(), headless.LogLines());
}

TEST_F(MainWindowTest, OpensWithTheFocusOnExecuteAndTabsInLayoutOrder) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(QApplication::focusWidget(), Button("Execute"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Button("Stop"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &window->InMemo());
  // Tab leaves the editor too, typing nothing into it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &window->OutputMemo());
  EXPECT_EQ(Program(), "");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &window->Watch());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), &window->InMemo());
}

TEST_F(MainWindowTest, FixedSizeFromDialogUnitsAndFallbackFonts) {
  // Debian has no Courier New nor Courier: both fall back to the metric-compatible
  // Liberation Mono, 10 points (13 pixels at 96 dpi): 8 x 15 pixel base units.
  const QFont client = window->centralWidget()->font();
  ASSERT_EQ(QFontInfo(client).family(), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(QFontInfo(window->Watch().font()).family(), QStringLiteral("Liberation Mono"));
  EXPECT_TRUE(IsFixedPitch(client));
  const DialogBaseUnits base = BaseUnitsOf(client);
  EXPECT_EQ(base.x, 8);
  EXPECT_EQ(base.y, 15);
  // 395 x 270 dialog units
  EXPECT_EQ(window->centralWidget()->size(), QSize(790, 506));
  // InMemo at 5, 10 inside its frame at 0, 0: 200 x 175 units
  EXPECT_EQ(window->InMemo().size(), QSize(400, 328));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // no sizing border
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  // The Watch is laid out at start: 1050 and 3700 twips at 96 dpi, its two headers, no rows.
  EXPECT_EQ(window->Watch().columnWidth(0), 70);
  EXPECT_EQ(window->Watch().columnWidth(1), 247);
  EXPECT_EQ(window->Watch().Cell(0, 0), "Variable");
  EXPECT_EQ(window->Watch().Cell(0, 1), "  Value (in 4-based system)");
  EXPECT_EQ(window->Watch().Cell(1, 0), "");
  EXPECT_FALSE(window->windowIcon().isNull());
  EXPECT_TRUE(window->windowIcon().availableSizes().contains(QSize(32, 32)));
  EXPECT_TRUE(window->windowIcon().availableSizes().contains(QSize(16, 16)));
}

TEST_F(MainWindowTest, EscapeLeavesTheWindowOpenAndExitClosesItAtOnce) {
  Type("var a;");
  QTest::keyClick(window.get(), Qt::Key_Escape);
  QTest::keyClick(&window->InMemo(), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Program(), "var a;");
  saveAnswers = {SaveAnswer::kDiscard};
  Choose("File", "Exit");
  EXPECT_FALSE(window->isVisible());  // nothing logged
  EXPECT_TRUE(Log().empty());
}

TEST_F(MainWindowTest, AboutOpensTheBoxAndLogsNothing) {
  Choose("Help", "About...");
  EXPECT_EQ(aboutOpenings, 1);
  EXPECT_TRUE(Log().empty());
}

TEST_F(MainWindowTest, NewLogEmptiesTheLogAndWritesNothing) {
  Choose("File", "New Log");  // on an empty log
  EXPECT_TRUE(Log().empty());
  window->Operations().SetProgramText("var a;\nbegin\nend.");
  Choose("Tools", "Syntax Check");
  ASSERT_FALSE(Log().empty());
  Choose("File", "New Log");
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(Program(), "var a;\nbegin\nend.");
}

TEST_F(MainWindowTest, StopWithoutARunWritesNothing) {
  Click("Stop");
  Choose("Tools", "Stop");
  EXPECT_TRUE(Log().empty());
  Type("x");
  EXPECT_EQ(Program(), "x");  // still editable
}

TEST_F(MainWindowTest, ErrorLinesLeadToTheirProgramLine) {
  window->Operations().SetProgramText("var a;\nbegin\nb:=1;\nend.");
  window->Operations().AppendLog("MESSAGE: Stage 4 of the check");
  window->Operations().AppendLog("ERROR#25: LINE#02 VARIABLE:b DESCRIPTION:UNDECLARED_VARIABLE");
  window->Operations().AppendLog("ERROR#25: LINE#09 VARIABLE:b DESCRIPTION:UNDECLARED_VARIABLE");
  LogView& log = window->OutputMemo();
  // A double-click as the platform delivers it: press, release, double-click, release.
  const auto doubleClick = [&log](int row) {
    const QPoint at = LogRowRect(log, row).center();
    QTest::mouseClick(log.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(log.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(log.viewport(), Qt::LeftButton, {}, at);
  };
  doubleClick(1);
  EXPECT_EQ(window->InMemo().textCursor().blockNumber(), 2);
  EXPECT_TRUE(window->InMemo().hasFocus());

  // Enter on the current line does the same; other lines and lines past the text do nothing.
  window->InMemo().moveCursor(QTextCursor::Start);
  log.setFocus();
  log.setCurrentIndex(log.model()->index(0, 0));
  QTest::keyClick(&log, Qt::Key_Return);
  EXPECT_EQ(window->InMemo().textCursor().blockNumber(), 0);
  doubleClick(2);
  EXPECT_EQ(window->InMemo().textCursor().blockNumber(), 0);
  log.setFocus();
  log.setCurrentIndex(log.model()->index(1, 0));
  QTest::keyClick(&log, Qt::Key_Enter);
  EXPECT_EQ(window->InMemo().textCursor().blockNumber(), 2);
  EXPECT_EQ(Log().size(), 3u);  // the log itself is unchanged
}

TEST_F(MainWindowTest, PanesHaveAccessibleNames) {
  EXPECT_TRUE(window->InMemo().accessibleName().contains(QStringLiteral("InMemo")));
  EXPECT_TRUE(window->OutputMemo().accessibleName().contains(QStringLiteral("OutputMemo")));
  EXPECT_TRUE(window->Watch().accessibleName().contains(QStringLiteral("Watch")));
}

}  // namespace
}  // namespace korvane::desktop
