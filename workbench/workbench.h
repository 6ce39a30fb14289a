#pragma once

#include <string>

#include "interpreter/run_state.h"
#include "interpreter/variable_table.h"
#include "language/diagnostics.h"
#include "workbench/window_operations.h"

namespace korvane {

// The whole state of one workbench window: the window it reports to, the diagnostics record
// shared by the checker and the executor, the scratch text, the variables and the run. One per
// window, passed explicitly to every command; nothing of it lives in a process global.
struct Workbench {
  explicit Workbench(WindowOperations& w) : window(w) {}

  WindowOperations& window;
  DiagnosticState diagnostics;
  std::string workText;
  VariableTable variables;
  RunState run;
};

}  // namespace korvane
