// SPDX-License-Identifier: MIT
// The desktop panes in the window-contract suite: they must give the core the same answers
// as the headless window.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/desktop_window.h"
#include "desktop/log_view.h"
#include "desktop/program_editor.h"
#include "desktop/watch_grid.h"
#include "tests/gui/log_rows.h"
#include "tests/window_contract.h"

namespace korvane::desktop {
namespace {

class Desktop {
 public:
  Desktop() : window_(editor_, log_, watch_, nullptr, nullptr) {}
  WindowOperations& Operations() { return window_; }
  bool IsBlocked() const { return editor_.isReadOnly(); }
  std::string WatchCell(int row, int column) const { return watch_.Cell(row, column); }
  // As the user does it: the whole text selected and the new one typed over it, or Ctrl+Z.
  void Edit(std::string_view text) {
    QTextCursor cursor(editor_.document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  }
  void Undo() { editor_.undo(); }

 private:
  ProgramEditor editor_;
  LogView log_;
  WatchGrid watch_;
  DesktopWindow window_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Desktop, WindowContract, Desktop);

// Every line the core reads from the copy of the text equals the line read from the editor's
// block, after each change of the text: set by a command, typed, broken, undone.
TEST(DesktopProgramLines, TheCopyOfTheTextFollowsEveryChange) {
  ProgramEditor editor;
  LogView log;
  WatchGrid watch;
  DesktopWindow window(editor, log, watch, nullptr, nullptr);
  std::string everyByte = "x\ry";
  for (int b = 0; b < 256; ++b) {
    if (b != '\n' && b != '\r') everyByte.push_back(static_cast<char>(b));
  }
  const auto insert = [&editor](int position, const QString& text) {
    QTextCursor cursor(editor.document());
    cursor.setPosition(position);
    cursor.insertText(text);
  };
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"a text with every byte", [&] { window.SetProgramText("if a>b\r\n" + everyByte + "\n\n"); }},
      {"typed into the first line", [&] { insert(2, QStringLiteral("x")); }},
      {"a line broken in two", [&] { insert(1, QString(QChar::ParagraphSeparator)); }},
      {"a line separator, which breaks no line", [&] { insert(0, QString(QChar::LineSeparator)); }},
      {"the last change undone", [&] { editor.undo(); }},
      {"the whole text replaced by nothing", [&] { editor.ReplaceText(QString()); }},
      {"one line without a break", [&] { window.SetProgramText("readln(a);"); }},
  };
  std::string buffer;
  for (const auto& change : changes) {
    // A read before the change, so that the change has a copy to make stale.
    (void)window.GetProgramLineView(0, buffer);
    change.make();
    ASSERT_EQ(window.GetProgramLineCount(), editor.document()->blockCount()) << change.change;
    for (int line = -1; line <= window.GetProgramLineCount(); ++line) {
      EXPECT_EQ(window.GetProgramLineView(line, buffer), window.EditorLine(line))
          << change.change << ", line " << line;
    }
  }
}

// Log lines held during a run reach the log as the same bytes and texts as lines appended
// one at a time: a tab, every high byte, an empty line, an error line.
TEST(DesktopLog, HeldLinesAreShownAsLinesAppendedOneByOne) {
  ProgramEditor editor;
  LogView one;
  LogView held;
  WatchGrid watch;
  DesktopWindow byOne(editor, one, watch, nullptr, nullptr);
  DesktopWindow holding(editor, held, watch, nullptr, nullptr);
  std::string highBytes;
  for (int b = 128; b < 256; ++b) highBytes.push_back(static_cast<char>(b));
  const std::vector<std::string> lines = {"MESSAGE: one", "tab\there\t", highBytes, "",
                                          "ERROR#06: LINE#__ VARIABLE:_ DESCRIPTION:END_EXPECTED"};
  holding.Hold(true);
  for (const std::string& line : lines) {
    byOne.AppendLog(line);
    holding.AppendLog(line);
  }
  EXPECT_EQ(held.LineCount(), 0);
  holding.Hold(false);
  ASSERT_EQ(held.LineCount(), static_cast<int>(lines.size()));
  for (int i = 0; i < held.LineCount(); ++i) {
    EXPECT_EQ(held.Line(i), lines[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(one.Line(i), lines[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(LogRowText(held, i), LogRowText(one, i)) << i;
    EXPECT_EQ(LogRowColour(held, i), LogRowColour(one, i)) << i;
    EXPECT_EQ(LogRowToolTip(held, i), LogRowToolTip(one, i)) << i;
  }
  EXPECT_EQ(LogRowText(held, 1), QStringLiteral("tab     here    "));
}

}  // namespace
}  // namespace korvane::desktop
