// SPDX-License-Identifier: MIT
#include "cli/session_steps.h"

#include <ostream>

#include "cli/cli.h"
#include "workbench/commands.h"

namespace korvane::cli {
namespace {

// A step that chooses a command of the window, as its menu item or button does.
template <CommandId kCommand>
void Press(SessionContext& context, std::string_view) {
  RunCommand(context.bench, kCommand);
}

// A step that chooses a file command of the window, its file chooser answered with `path`.
// The chooser never gives an empty path, so a step without one is a fault of the session.
template <CommandId kCommand>
void PressWithFile(SessionContext& context, std::string_view path) {
  if (path.empty()) {
    context.err << "korvane-cli: session: a file step needs a PATH after its ':'; it was not "
                   "carried out\n";
    context.status = kExitUsage;
    return;
  }
  context.window.QueueChooserAnswer(std::string(path));
  RunCommand(context.bench, kCommand);
}

// A step that chooses a file command of the window and cancels its file chooser.
template <CommandId kCommand>
void PressAndCancel(SessionContext& context, std::string_view) {
  context.window.QueueChooserAnswer(std::nullopt);
  RunCommand(context.bench, kCommand);
}

// Step Back; with no press to undo the window's status line would say why, and so does
// standard error here (the session goes on: nothing is wrong with it).
void Back(SessionContext& context, std::string_view) {
  const Outcome outcome = RunCommand(context.bench, CommandId::kStepBack);
  if (!outcome.reason.empty()) context.err << "korvane-cli: session: " << outcome.reason << '\n';
}

void Answer(SessionContext& context, std::string_view text) {
  context.window.QueueInputAnswer(std::string(text));
}

void Escape(SessionContext& context, std::string_view) {
  context.window.QueueInputAnswer(std::nullopt);
}

}  // namespace

const std::vector<SessionStep>& SessionSteps() {
  static const std::vector<SessionStep> steps = {
      {"execute", "", "press Execute", Press<CommandId::kExecute>},
      {"back", "", "choose Step Back: undo the latest Execute press", Back},
      {"stop", "", "press Stop", Press<CommandId::kStop>},
      {"check", "", "choose Syntax Check", Press<CommandId::kSyntaxCheck>},
      {"optimize", "", "choose Optimize", Press<CommandId::kOptimize>},
      {"new-log", "", "choose New Log", Press<CommandId::kNewLog>},
      {"new-text", "", "choose New Text", Press<CommandId::kNewText>},
      {"open:", "PATH", "choose Open Text; the chooser gives PATH",
       PressWithFile<CommandId::kOpenText>},
      {"open", "", "choose Open Text; the chooser is cancelled",
       PressAndCancel<CommandId::kOpenText>},
      {"save:", "PATH", "choose Save Text; the chooser gives PATH",
       PressWithFile<CommandId::kSaveText>},
      {"save", "", "choose Save Text; the chooser is cancelled",
       PressAndCancel<CommandId::kSaveText>},
      {"save-log:", "PATH", "choose Save Log; the chooser gives PATH",
       PressWithFile<CommandId::kSaveLog>},
      {"save-log", "", "choose Save Log; the chooser is cancelled",
       PressAndCancel<CommandId::kSaveLog>},
      {"answer:", "TEXT", "the next input dialog gets TEXT typed and confirmed", Answer},
      {"escape", "", "the next input dialog is dismissed (Escape)", Escape},
  };
  return steps;
}

ParsedStep ParseSessionStep(std::string_view word) {
  for (const SessionStep& step : SessionSteps()) {
    const bool prefix = step.name.ends_with(':');
    if (prefix ? word.starts_with(step.name) : word == step.name) {
      return {&step, std::string(prefix ? word.substr(step.name.size()) : std::string_view())};
    }
  }
  return {};
}

}  // namespace korvane::cli
