// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "window/window_operations.h"
#include "workbench/outcome.h"

namespace korvane {

// What a screen reader announces of one command's `outcome`, in the words of the window: the
// status line (with the values an Execute press or a Step Back changed), or why the command
// did nothing; then each error line the command wrote, followed by what its code means; then,
// for a command other than Execute and Step Back, the last message it logged (a check's
// verdict, the file saved), read from `window`'s log without its "MESSAGE: " mark. Empty for
// a command that belongs to the front end (Exit, About).
std::string SpokenOutcome(const Outcome& outcome, const WindowOperations& window);

// The error lines of `outcome`, each followed by what its code means, as SpokenOutcome says
// them; empty without errors.
std::string SpokenErrors(const Outcome& outcome);

}  // namespace korvane
