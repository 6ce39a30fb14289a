// SPDX-License-Identifier: MIT
#pragma once

namespace korvane {

struct Workbench;

// The command table of the main window: every menu item and both buttons, with their ids.
// Every command is enabled at every moment; each handler decides what to do in the state.
enum class CommandId : int {
  NewText = 57600,
  OpenText = 57601,
  SaveText = 57603,
  NewLog = 32780,
  SaveLog = 32775,
  Exit = 32774,
  SyntaxCheck = 32776,
  Optimize = 32777,
  About = 32779,
  StepBack = 32781,
  Execute = 1003,
  Stop = 1004,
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
