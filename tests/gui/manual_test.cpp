// SPDX-License-Identifier: MIT
// The manual page of the window against the window itself: every command of its menus, read
// from the menu bar the window built, is described under its menu in korvane(1), with every
// shortcut it has.
#include <QKeySequence>
#include <fstream>
#include <sstream>

#include "gui_fixture.h"

namespace korvane::desktop {
namespace {

// The manual page's source with the escapes of its text undone ("\-" is a minus, "\&" is
// nothing), one string per line.
std::vector<std::string> ManualLines() {
  std::ifstream file(KORVANE_SOURCE_DIR "/desktop/korvane.1");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    std::string plain;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '-' || line[i + 1] == '&')) {
        if (line[i + 1] == '-') plain += '-';
        ++i;
      } else {
        plain += line[i];
      }
    }
    lines.push_back(plain);
  }
  return lines;
}

// A shortcut as the manual writes it: Qt's portable text, with a plus or minus key named.
std::string ShortcutText(const QKeySequence& shortcut) {
  QString text = shortcut.toString(QKeySequence::PortableText);
  if (text.endsWith(QStringLiteral("++"))) text = text.chopped(1) + QStringLiteral("Plus");
  if (text.endsWith(QStringLiteral("+-"))) text = text.chopped(1) + QStringLiteral("Minus");
  return text.toStdString();
}

// The paragraph of the manual that describes the item `item` under ".SS menu": from its
// ".B item" line to the next paragraph; empty when there is none.
std::string ItemParagraph(const std::vector<std::string>& lines, const std::string& menu,
                          const std::string& item) {
  auto line = std::find(lines.begin(), lines.end(), ".SS " + menu);
  for (; line != lines.end(); ++line) {
    if (line->starts_with(".SH") || (line->starts_with(".SS") && *line != ".SS " + menu)) break;
    if (*line != ".B " + item) continue;
    std::string paragraph;
    for (++line; line != lines.end() && !line->starts_with(".TP") && !line->starts_with(".S");
         ++line) {
      paragraph += *line + "\n";
    }
    return paragraph;
  }
  return {};
}

TEST_F(MainWindowTest, EveryMenuCommandAndItsShortcutsAreInTheManualPage) {
  const std::vector<std::string> lines = ManualLines();
  ASSERT_FALSE(lines.empty());
  int items = 0;
  for (QAction* menuAction : window->menuBar()->actions()) {
    const std::string menu = Plain(menuAction->text()).toStdString();
    ASSERT_NE(menuAction->menu(), nullptr) << menu;
    for (QAction* action : menuAction->menu()->actions()) {
      if (action->isSeparator()) continue;
      const std::string item = Plain(action->text()).toStdString();
      const std::string paragraph = ItemParagraph(lines, menu, item);
      EXPECT_FALSE(paragraph.empty()) << "korvane(1) has no \"" << item << "\" under " << menu;
      for (const QKeySequence& shortcut : action->shortcuts()) {
        const std::string key = ShortcutText(shortcut);
        EXPECT_NE(paragraph.find(key), std::string::npos)
            << "korvane(1) does not name " << key << " for " << menu << " > " << item;
      }
      ++items;
    }
  }
  // The walk saw the menus at all.
  EXPECT_GT(items, 0);
}

}  // namespace
}  // namespace korvane::desktop
