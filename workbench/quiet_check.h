// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "window/window_operations.h"
#include "workbench/outcome.h"

namespace korvane {

// Syntax Check of the text `window` holds, exactly as the command checks it, without writing
// to the window's log or touching anything else of it: the error lines the check would write,
// each with the program line it leads to, as the command's outcome gives them (their log
// lines counted in a log of the check's own). For checking while the user types. Reads only.
std::vector<ErrorLineWritten> CheckWithoutLog(const WindowOperations& window);

}  // namespace korvane
