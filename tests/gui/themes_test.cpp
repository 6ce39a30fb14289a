// SPDX-License-Identifier: MIT
// The themes: each colour the window paints is measured in the rendered window against the
// background it is painted on, in every theme, after the theme was chosen with the text, the
// run, the marks, the Watch and the log already shown; and the theme that follows the desktop.
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextBlock>
#include <map>
#include <sstream>

#include "desktop/themes.h"
#include "gui_fixture.h"
#include "tests/gui/log_rows.h"

namespace korvane::desktop {
namespace {

// The colour most pixels of `area` of `image` have: the background there.
QRgb BackgroundOf(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  }
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// The contrast of what is painted in `area` against its background: that of the pixel that
// stands out most. Smoothed edges lie between the two colours, so this is the colour itself
// wherever a stroke covers a whole pixel; an area with nothing painted in it gives 1.
struct Measure {
  double ratio;
  QRgb ink, background;
};
Measure ContrastIn(const QImage& image, const QRect& area) {
  const QRect inside = area.intersected(image.rect());
  const QRgb background = BackgroundOf(image, inside);
  Measure best{1.0, background, background};
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const double ratio = ContrastRatio(QColor(image.pixel(x, y)), QColor(background));
      if (ratio > best.ratio) best = {ratio, image.pixel(x, y), background};
    }
  }
  return best;
}

class ThemeContrastTest : public MainWindowTest, public ::testing::WithParamInterface<ThemeId> {
 protected:
  // Shows every kind of thing the window paints: each kind of word, a character no line may
  // hold, error marks, a breakpoint, the run line and the next-line arrow in the blocked editor,
  // changed and unchanged Watch rows, error lines and messages in the log.
  void ShowEverything() {
    window->Operations().SetProgramText("var a,b;\nbegin\na:=1+b;\nb:=a shl 3;\nB:=a;\nend.");
    window->RunCommand(CommandId::kSyntaxCheck);  // line 04 is wrong: an error mark
    window->InMemo().ToggleBreakpoint(3);
    for (int press = 0; press < 4; ++press) window->RunCommand(CommandId::kExecute);
    ASSERT_TRUE(window->InMemo().RunLine().has_value());
    ASSERT_TRUE(window->InMemo().isReadOnly());
  }

  // Every cell of the measures that falls short, one line each.
  std::string Faults(const QImage& image, double minimum) const {
    std::ostringstream faults;
    // An area with nothing painted in it is a fault only where something must show.
    const auto check = [&](const std::string& what, const QRect& area, bool painted = true) {
      const Measure m = ContrastIn(image, area);
      if (m.ratio < minimum && (painted || m.ratio > 1.0)) {
        faults << what << ": " << m.ratio << " (" << QColor(m.ink).name().toStdString() << " on "
               << QColor(m.background).name().toStdString() << ")\n";
      }
    };
    const ProgramEditor& editor = window->InMemo();
    const QPoint viewport = editor.viewport()->mapTo(window.get(), QPoint(0, 0));
    const QPoint gutter = editor.mapTo(window.get(), editor.contentsRect().topLeft());
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
      const QRect line = editor.cursorRect(QTextCursor(block));
      const std::string name = "line " + std::to_string(block.blockNumber());
      for (int i = 0; i < block.length() - 1; ++i) {
        if (block.text().at(i).isSpace()) continue;
        QTextCursor at(block);
        at.setPosition(block.position() + i);
        const int left = editor.cursorRect(at).left();
        at.setPosition(block.position() + i + 1);
        const QRect cell(left, line.top(), editor.cursorRect(at).left() - left, line.height());
        check(name + " character " + std::to_string(i), cell.translated(viewport));
      }
      const int marks = editor.MarkColumnWidth();
      const bool marked =
          editor.HasBreakpoint(block.blockNumber()) || editor.NextLine() == block.blockNumber();
      check(name + " mark", QRect(0, line.top(), marks, line.height()).translated(gutter), marked);
      check(
          name + " number",
          QRect(marks, line.top(), editor.GutterWidth() - marks, line.height()).translated(gutter));
    }
    const WatchGrid& watch = window->Watch();
    for (int row = 0; row < watch.rowCount(); ++row) {
      for (int column = 0; column < watch.columnCount(); ++column) {
        const QTableWidgetItem* cell = watch.item(row, column);
        if (cell == nullptr || cell->text().trimmed().isEmpty()) continue;
        check("watch row " + std::to_string(row) + " column " + std::to_string(column),
              watch.visualItemRect(cell).translated(
                  watch.viewport()->mapTo(window.get(), QPoint(0, 0))));
      }
    }
    const LogView& log = window->OutputMemo();
    for (int row = 0; row < log.LineCount(); ++row) {
      const QRect area = LogRowRect(log, row);
      if (area.bottom() < 0 || area.top() >= log.viewport()->height()) continue;
      check("log line " + std::to_string(row),
            area.intersected(log.viewport()->rect())
                .translated(log.viewport()->mapTo(window.get(), QPoint(0, 0))));
    }
    check("status line",
          window->StatusLine().geometry().translated(
              window->StatusLine().parentWidget()->mapTo(window.get(), QPoint(0, 0))));
    for (QAction* menu : window->menuBar()->actions()) {
      check("menu " + menu->text().toStdString(),
            window->menuBar()->actionGeometry(menu).translated(
                window->menuBar()->mapTo(window.get(), QPoint(0, 0))));
    }
    return faults.str();
  }
};

TEST_P(ThemeContrastTest, EveryPaintedColourIsReadableOnItsBackground) {
  ShowEverything();
  window->ChooseTheme(GetParam());
  const Theme& theme = ThemeOf(GetParam());
  ASSERT_EQ(&ActiveTheme(), &theme);
  const QImage image = window->grab().toImage();
  // The measure sees what it measures: the theme's run line and gutter are in the picture.
  const QRect runLine = window->InMemo().cursorRect(
      QTextCursor(window->InMemo().document()->findBlockByNumber(*window->InMemo().RunLine())));
  EXPECT_EQ(QColor(BackgroundOf(image, runLine.translated(window->InMemo().viewport()->mapTo(
                                           window.get(), QPoint(0, 0))))),
            theme.runLine);
  EXPECT_EQ(Faults(image, theme.minimumContrast), "") << theme.name;
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeContrastTest, ::testing::ValuesIn(kThemeIds),
                         [](const ::testing::TestParamInfo<ThemeId>& row) {
                           std::string name = ThemeOf(row.param).name;
                           name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                           return name;
                         });

class ThemeMenuTest : public MainWindowTest {
 protected:
  // Chooses `name` in View > Theme, as a click on it does.
  void ChooseTheme(const QString& name) const {
    QMenu* themes = nullptr;
    for (QAction* item : Menu(QStringLiteral("View"))->actions()) {
      if (Plain(item->text()) == QLatin1String("Theme")) themes = item->menu();
    }
    ASSERT_NE(themes, nullptr);
    for (QAction* item : themes->actions()) {
      if (Plain(item->text()) == name) {
        item->trigger();
        EXPECT_TRUE(item->isChecked());
        return;
      }
    }
    FAIL() << "no theme " << name.toStdString();
  }
};

TEST_F(ThemeMenuTest, TheThemeFollowsTheDesktopUntilOneIsChosen) {
  struct Case {
    QColor window, text;
    ThemeId expected;
  };
  const Case cases[] = {
      {QColor(0xef, 0xef, 0xef), QColor(0, 0, 0), ThemeId::kLight},          // a light desktop
      {QColor(0x30, 0x30, 0x30), QColor(0xee, 0xee, 0xee), ThemeId::kDark},  // a dark one
      {QColor(0, 0, 0), QColor(0xff, 0xff, 0), ThemeId::kDark},              // yellow on black
  };
  for (const Case& c : cases) {
    QPalette desktop;
    desktop.setColor(QPalette::Window, c.window);
    desktop.setColor(QPalette::WindowText, c.text);
    EXPECT_EQ(ThemeFollowing(desktop), c.expected) << c.window.name().toStdString();
  }
  // offscreen, the desktop is light: the window opened in the Light theme, with the desktop's
  // own palette
  EXPECT_EQ(ActiveTheme().id, ThemeId::kLight);
  EXPECT_EQ(QApplication::palette(), DesktopPalette());

  ChooseTheme("Dark");
  EXPECT_EQ(ActiveTheme().id, ThemeId::kDark);
  EXPECT_EQ(QApplication::palette().color(QPalette::Base), QColor(0x1e, 0x1e, 0x1e));
  // remembered for the next window
  window.reset();
  ApplyTheme(ThemeId::kLight);
  MakeWindow();
  EXPECT_EQ(ActiveTheme().id, ThemeId::kDark);
  ChooseTheme("Light");
  EXPECT_EQ(QApplication::palette(), DesktopPalette());
}

}  // namespace
}  // namespace korvane::desktop
