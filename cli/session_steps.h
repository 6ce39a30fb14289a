// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "window/headless_window.h"
#include "window/workbench.h"

namespace korvane::cli {

// What a session step works on: the window, its workbench, and where to report a fault of
// the session itself (not of the program: those are log lines). A step that fails so sets
// `status` to the exit status of the session.
struct SessionContext {
  HeadlessWindow& window;
  Workbench& bench;
  std::ostream& err;
  int status = 0;
};

// Carries out one step; `argument` is what follows the step's prefix ("" for a bare step).
using SessionStepHandler = void (*)(SessionContext& context, std::string_view argument);

// One row of the step table. A bare step matches its word exactly ("execute"); a step whose
// name ends in ':' matches every word beginning with it and takes the rest as its argument
// ("answer:TEXT").
struct SessionStep {
  std::string_view name;
  std::string_view argumentName;  // how the usage text names the argument ("TEXT"), or ""
  std::string_view help;          // what the step does, one line of the usage text
  SessionStepHandler run;
};

// The table of every session step, in the order the usage text lists them.
const std::vector<SessionStep>& SessionSteps();

// A step word matched against the table: its row and its argument.
struct ParsedStep {
  const SessionStep* step = nullptr;
  std::string argument;
};

// Matches `word` against the table; a ParsedStep without a row when no step takes it.
ParsedStep ParseSessionStep(std::string_view word);

}  // namespace korvane::cli
