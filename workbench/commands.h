// SPDX-License-Identifier: MIT
#pragma once

namespace korvane {

struct Workbench;

// The command table of the main window: every menu item and both buttons, with their ids.
// Every command is enabled at every moment; each handler decides what to do in the state.
enum class CommandId : int {
  kNewText = 57600,
  kOpenText = 57601,
  kSaveText = 57603,
  kNewLog = 32780,
  kSaveLog = 32775,
  kExit = 32774,
  kSyntaxCheck = 32776,
  kOptimize = 32777,
  kAbout = 32779,
  kStepBack = 32781,
  kExecute = 1003,
  kStop = 1004,
};

// Carries out one command of the table on `bench`, as choosing its menu item or pressing its
// button does: Execute is remembered for Step Back, and every other command but Step Back
// first forgets the remembered presses. Exit and About belong to the front end (they end the
// application or open the About box); for them, this does nothing more and returns false.
// True when the core carried it out.
bool RunWorkbenchCommand(Workbench& bench, CommandId command);

// New Log: empties the log and writes nothing into the fresh one.
void NewLog(Workbench& bench);

}  // namespace korvane
