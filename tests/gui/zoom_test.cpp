// SPDX-License-Identifier: MIT
// Zoom of the whole window: every size in dialog units of the zoomed font, the menus with it,
// the whole Watch value and the log's newest line in view at every level, a level that would
// not fit the screen not taken, and the level remembered.
#include <QGroupBox>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>
#include <QWindow>

#include "desktop/about_dialog.h"
#include "desktop/fonts.h"
#include "desktop/layout.h"
#include "gui_fixture.h"

namespace korvane::desktop {
namespace {

// The widest value the Watch shows.
constexpr const char* kWidestValue = "3333.3333.3333.3333.3333.3333.";

TEST_F(MainWindowTest, EveryZoomLevelScalesTheWholeWindowAndKeepsValuesAndLogInView) {
  for (int i = 0; i < 40; ++i) window->Operations().AppendLog("MESSAGE: line " + std::to_string(i));
  window->OutputMemo().scrollToBottom();
  window->Operations().SetWatchCell(1, 0, "   a");
  window->Operations().SetWatchCell(1, 1, kWidestValue);
  const qreal menuPoints = window->menuBar()->font().pointSizeF();
  while (window->ZoomPercent() > kZoomLevels[0]) {
    const int before = window->ZoomPercent();
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    ASSERT_LT(window->ZoomPercent(), before);
  }
  bool first = true;
  for (const int level : kZoomLevels) {
    SCOPED_TRACE(level);
    if (!first) QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    first = false;
    ASSERT_EQ(window->ZoomPercent(), level);

    // The panes, the frames and the buttons in dialog units of the zoomed font; the menus and
    // the status line in the zoomed menu font.
    const QFont font = window->centralWidget()->font();
    EXPECT_DOUBLE_EQ(font.pointSizeF(), kWindowFontPoints * level / 100);
    const DialogBaseUnits base = BaseUnitsOf(font);
    EXPECT_EQ(window->centralWidget()->size(), DialogRect(base, 0, 0, 395, 270).size());
    EXPECT_EQ(
        window->InMemo().geometry(),
        DialogRect(base, 5, 10, 200, 175).translated(-window->InMemo().parentWidget()->pos()));
    QPushButton* execute = Button("Execute");
    EXPECT_EQ(execute->geometry(),
              DialogRect(base, 220, 170, 80, 15).translated(-execute->parentWidget()->pos()));
    EXPECT_DOUBLE_EQ(window->menuBar()->font().pointSizeF(), menuPoints * level / 100);
    EXPECT_DOUBLE_EQ(window->statusBar()->font().pointSizeF(), menuPoints * level / 100);
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
      EXPECT_DOUBLE_EQ(menu->font().pointSizeF(), menuPoints * level / 100);
    }
    // The window centred on its screen.
    const QPoint centre = window->screen()->availableGeometry().center();
    EXPECT_LE((window->frameGeometry().center() - centre).manhattanLength(), 2);

    // The whole value in its cell (which leaves out the grid line), the cell inside the grid,
    // no sideways scroll bar.
    WatchGrid& watch = window->Watch();
    const QRect cell = watch.visualItemRect(watch.item(0, 1));
    const int textMargin =
        watch.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &watch) + 1;
    EXPECT_GE(cell.width() - 2 * textMargin,
              watch.fontMetrics().horizontalAdvance(QString::fromLatin1(kWidestValue)));
    EXPECT_LE(cell.right(), watch.viewport()->width() - 1);
    EXPECT_FALSE(watch.horizontalScrollBar()->isVisible());
    EXPECT_EQ(watch.horizontalScrollBar()->maximum(), 0);

    EXPECT_TRUE(window->OutputMemo().LastLineInView());
  }
  // Ctrl+0 goes back to 100%, and a new window starts at the level last chosen.
  QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(window->ZoomPercent(), 100);
  EXPECT_DOUBLE_EQ(window->centralWidget()->font().pointSizeF(), kWindowFontPoints);
  window->Zoom(2);
  MakeWindow();
  EXPECT_EQ(window->ZoomPercent(), 125);
}

TEST_F(MainWindowTest, ZoomByTheWheelOverAnyPaneAlsoWhileBlocked) {
  QWidget* viewport = window->OutputMemo().viewport();
  const QPointF at(10, 10);
  QWheelEvent up(at, viewport->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier,
                 Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &up);
  EXPECT_EQ(window->ZoomPercent(), 110);
  // A wheel over the line numbers reaches the editor itself, also while a run blocks it.
  window->Operations().SetInMemoBlocked(true);
  ProgramEditor* editor = &window->InMemo();
  QWheelEvent down(at, editor->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(editor, &down);
  EXPECT_EQ(window->ZoomPercent(), 100);
  EXPECT_EQ(Program(), "");
}

TEST_F(MainWindowTest, AZoomStepThatWouldNotFitTheScreenIsNotTaken) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  window->windowHandle()->setScreen(screens[1]);  // 800 x 600
  ASSERT_EQ(window->screen(), screens[1]);
  const QSize size = window->size();
  window->Zoom(1);
  EXPECT_EQ(window->ZoomPercent(), 100);
  EXPECT_EQ(window->size(), size);
  window->Zoom(-1);
  EXPECT_EQ(window->ZoomPercent(), 90);
  EXPECT_LE(window->frameGeometry().width(), screens[1]->availableGeometry().width());
}

TEST_F(MainWindowTest, OnASmallerScreenTheWindowGivesWayToTheLargestLevelThatFits) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  while (window->ZoomPercent() < 150) window->Zoom(1);  // on the large screen
  ASSERT_EQ(window->ZoomPercent(), 150);
  window->windowHandle()->setScreen(screens[1]);  // 800 x 600
  ASSERT_EQ(window->screen(), screens[1]);
  EXPECT_EQ(window->ZoomPercent(), 100);
  EXPECT_TRUE(screens[1]->availableGeometry().contains(window->frameGeometry()));
  // the level chosen stays remembered, for the large screen
  window->windowHandle()->setScreen(screens[0]);
  MakeWindow();
  EXPECT_EQ(window->ZoomPercent(), 150);
}

TEST(ZoomedDialogs, TheInputDialogAndTheAboutBoxScaleInDialogUnits) {
  for (const int level : {50, 100, 200}) {
    SCOPED_TRACE(level);
    CVarInputDlg input(nullptr, level);
    EXPECT_DOUBLE_EQ(input.font().pointSizeF(), kDialogFontPoints * level / 100);
    EXPECT_EQ(input.size(), DialogRect(BaseUnitsOf(input.font()), 0, 0, 119, 71).size());
    EXPECT_EQ(input.OkButton()->size(),
              DialogRect(BaseUnitsOf(input.font()), 0, 0, 100, 13).size());
    CAboutDlg about(nullptr, level);
    EXPECT_EQ(about.size(), DialogRect(BaseUnitsOf(about.font()), 0, 0, 249, 127).size());
  }
}

}  // namespace
}  // namespace korvane::desktop
