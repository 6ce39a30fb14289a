#include "cli/session_command.h"

#include <ostream>

#include "cli/cli.h"
#include "cli/cli_common.h"
#include "cli/session_steps.h"
#include "workbench/watch_table.h"

namespace korvane::cli {

int SessionCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool watch = false;
  bool program = false;
  std::size_t next = 0;
  for (; next < args.size() && args[next].starts_with("--"); ++next) {
    if (args[next] == "--watch") {
      watch = true;
    } else if (args[next] == "--program") {
      program = true;
    } else {
      ReportUsage(err, "session: unknown option '" + args[next] + "' (try korvane-cli --help)");
      return kExitUsage;
    }
  }
  if (next == args.size()) {
    ReportUsage(err, "session: no FILE given (try korvane-cli --help)");
    return kExitUsage;
  }
  const std::string& file = args[next++];
  std::vector<ParsedStep> steps;
  for (; next < args.size(); ++next) {
    ParsedStep step = ParseSessionStep(args[next]);
    if (step.step == nullptr) {
      ReportUsage(err, "session: unknown step '" + args[next] + "' (try korvane-cli --help)");
      return kExitUsage;
    }
    steps.push_back(std::move(step));
  }

  HeadlessWindow window;
  if (!LoadProgram(window, file, err)) return kExitUsage;
  Workbench bench(window);
  SetUpWatch(bench);
  SessionContext context{window, bench, err};
  for (const ParsedStep& step : steps) step.step->run(context, step.argument);

  WriteLog(window, out);
  if (watch) WriteWatch(window, out);
  if (program) {
    out << "== Program\n";
    for (const std::string& line : window.ProgramLines()) WriteLine(out, line);
  }
  out.flush();
  return context.status;
}

}  // namespace korvane::cli
