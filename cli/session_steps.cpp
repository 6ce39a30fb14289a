#include "cli/session_steps.h"

#include "workbench/commands.h"

namespace korvane::cli {
namespace {

// A step that chooses a command of the window, as its menu item or button does.
template <CommandId kCommand>
void Press(SessionContext& context, std::string_view) {
  RunWorkbenchCommand(context.bench, kCommand);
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
      {"execute", "", "press Execute", Press<CommandId::Execute>},
      {"stop", "", "press Stop", Press<CommandId::Stop>},
      {"check", "", "choose Syntax Check", Press<CommandId::SyntaxCheck>},
      {"new-log", "", "choose New Log", Press<CommandId::NewLog>},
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
