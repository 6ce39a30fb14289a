// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "window/press_undo.h"

namespace korvane {

// The Execute presses since the latest other command, oldest first, each with what it needs
// to undo itself. `forgotten` is true from another command that dropped presses until the next
// press.
struct PressHistory {
  std::vector<PressUndo> presses;
  std::vector<SavedLetter> letters;
  bool forgotten = false;
};

}  // namespace korvane
