// SPDX-License-Identifier: MIT
#include "workbench/commands.h"

#include "checker/syntax_check.h"
#include "interpreter/executor.h"
#include "interpreter/run_state.h"
#include "interpreter/step_back.h"
#include "optimizer/optimize.h"
#include "window/workbench.h"
#include "workbench/file_commands.h"

namespace korvane {

void NewLog(Workbench& bench) {
  bench.window.ClearLog();
}

bool RunWorkbenchCommand(Workbench& bench, CommandId command) {
  // Runs before the switch, so Exit and About, which do nothing else here, clear the presses too.
  // Step Back is left out because it works from the presses that Execute remembered.
  if (command != CommandId::kExecute && command != CommandId::kStepBack) ForgetPresses(bench);
  switch (command) {
    case CommandId::kSyntaxCheck:
      SyntaxCheck(bench);
      return true;
    case CommandId::kExecute:
      ExecuteRemembered(bench);
      return true;
    case CommandId::kStepBack:
      StepBack(bench);
      return true;
    case CommandId::kStop:
      Stop(bench);
      return true;
    case CommandId::kOptimize:
      Optimize(bench);
      return true;
    case CommandId::kNewLog:
      NewLog(bench);
      return true;
    case CommandId::kNewText:
      NewText(bench);
      return true;
    // The outcome is dropped: a cancelled chooser or a file that could not be read still gives
    // true, which tells the caller that the command was handled here, not that it succeeded.
    case CommandId::kOpenText:
      OpenText(bench);
      return true;
    case CommandId::kSaveText:
      SaveText(bench);
      return true;
    case CommandId::kSaveLog:
      SaveLog(bench);
      return true;
    case CommandId::kExit:
    case CommandId::kAbout:
      return false;
  }
  return false;  // no command of the table: a value no menu item has
}

}  // namespace korvane
