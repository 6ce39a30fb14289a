// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "interpreter/executor.h"

namespace korvane {

struct Workbench;

// One press of Execute, remembered in the workbench's history so that StepBack can undo it,
// with its row added to the trace table. What the press did, as Execute gives it; never fails.
PressRecord ExecuteRemembered(Workbench& bench);

// How a Step Back went.
enum class StepBackOutcome {
  kSteppedBack,  // the latest press was undone
  kNoPress,      // no press to undo: no run since the window opened, or back before its start
  kForgotten,    // another command since the latest press ended the history
  kTextChanged,  // the text has changed since the latest press; the history is forgotten
};

// Undoes the latest remembered press as if it had never been made: the variables, the run
// state, the blocked editor, the Watch rows and the log as they were before it (its lines
// removed), its trace row dropped. Repeatable back to before the start press. With no press
// remembered, or over a text other than the one the latest press ran on (the presses are then
// forgotten), it changes nothing else and says why.
StepBackOutcome StepBack(Workbench& bench);

// What the status line says after a Step Back with `outcome`; empty after one that stepped
// back.
std::string_view StepBackStatusText(StepBackOutcome outcome);

// Drops every remembered press, and the trace rows of the runs before the latest; what every
// command other than Execute and Step Back does first.
void ForgetPresses(Workbench& bench);

// The letters whose Watch rows the latest remembered press marked as changed (bit k for
// letter k: new in that press or holding another value); 0 when no press is remembered.
std::uint32_t LatestWatchMarks(const Workbench& bench);

// The memory the history holds now, in bytes (the room its lists have taken).
std::size_t HistoryBytes(const Workbench& bench);

}  // namespace korvane
