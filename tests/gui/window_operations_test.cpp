// SPDX-License-Identifier: MIT
// The desktop panes in the window-contract suite: they must give the core the same answers
// as the headless window.
#include <gtest/gtest.h>

#include <string>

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

 private:
  ProgramEditor editor_;
  LogView log_;
  WatchGrid watch_;
  DesktopWindow window_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Desktop, WindowContract, Desktop);

}  // namespace
}  // namespace korvane::desktop
