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
  if (command != CommandId::Execute && command != CommandId::StepBack) ForgetPresses(bench);
  switch (command) {
    case CommandId::SyntaxCheck:
      SyntaxCheck(bench);
      return true;
    case CommandId::Execute:
      ExecuteRemembered(bench);
      return true;
    case CommandId::StepBack:
      StepBack(bench);
      return true;
    case CommandId::Stop:
      Stop(bench);
      return true;
    case CommandId::Optimize:
      Optimize(bench);
      return true;
    case CommandId::NewLog:
      NewLog(bench);
      return true;
    case CommandId::NewText:
      NewText(bench);
      return true;
    case CommandId::OpenText:
      OpenText(bench);
      return true;
    case CommandId::SaveText:
      SaveText(bench);
      return true;
    case CommandId::SaveLog:
      SaveLog(bench);
      return true;
    case CommandId::Exit:
    case CommandId::About:
      return false;
    default:
      // Routed here as each subsystem's handler joins the core.
      return false;
  }
}

}  // namespace korvane
