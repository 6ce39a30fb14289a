// SPDX-License-Identifier: MIT
// The desktop panes in the window-contract suite: they must give the core the same answers
// as the headless window.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <string>
#include <string_view>

#include "desktop/desktop_window.h"
#include "desktop/log_view.h"
#include "desktop/program_editor.h"
#include "desktop/watch_grid.h"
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

}  // namespace
}  // namespace korvane::desktop
