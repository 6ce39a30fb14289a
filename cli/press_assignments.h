#pragma once

#include <vector>

#include "language/quaternary_number.h"
#include "window/headless_window.h"
#include "window/workbench.h"

namespace korvane::cli {

// One value stored into a variable by a press of Execute: the line the press handled (an
// assignment, a branch of an if-block or a "readln(" line), the letter and the value it holds
// after the press. Declarations are not assignments: they only make a letter zero.
struct Assignment {
  int line = -1;
  char letter = 0;
  NumberBytes bytes{};
};

// Appends the assignments of the press that has just been made in `bench` to `out`, in the
// order the press made them. `firstLogLine` is the log's line count before the press: the
// press's own log lines tell the line it handled and the letters a "readln(" stored (a wrong
// answer stores nothing), and the value is the one the letter holds now. Never fails.
void AppendPressAssignments(const Workbench& bench, const HeadlessWindow& window, int firstLogLine,
                            std::vector<Assignment>& out);

}  // namespace korvane::cli
