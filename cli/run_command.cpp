#include "cli/run_command.h"

#include <istream>
#include <optional>
#include <ostream>

#include "cli/cli.h"
#include "cli/cli_common.h"
#include "interpreter/executor.h"
#include "interpreter/run_state.h"
#include "workbench/watch_table.h"
#include "workbench/workbench.h"

namespace korvane::cli {
namespace {

// The next line of `in` without its line end, or nullopt at the end of the input.
std::optional<std::string> NextInputLine(std::istream& in) {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool HasErrorLine(const HeadlessWindow& window) {
  for (const std::string& line : window.LogLines()) {
    if (line.starts_with("ERROR#")) return true;
  }
  return false;
}

}  // namespace

int RunCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err) {
  bool watch = false;
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    if (arg == "--watch") {
      watch = true;
    } else if (arg.starts_with("--")) {
      ReportUsage(err, "run: unknown option '" + arg + "' (try korvane-cli --help)");
      return kExitUsage;
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 1) {
    ReportUsage(err, "run: exactly one FILE is needed (try korvane-cli --help)");
    return kExitUsage;
  }

  HeadlessWindow window;
  if (!LoadProgram(window, files.front(), err)) return kExitUsage;
  window.SetInputSource([&in] { return NextInputLine(in); });
  Workbench bench(window);
  SetUpWatch(bench);

  Execute(bench);  // the start press
  const bool started = IsRunning(bench.run);
  bool pastEnd = false;
  while (IsRunning(bench.run)) {
    Execute(bench);
    if (IsRunning(bench.run) && bench.run.currentLine >= bench.run.lineCount) {
      Stop(bench);
      pastEnd = true;
    }
  }

  WriteLog(window, out);
  if (watch) WriteWatch(window, out);
  out.flush();
  if (pastEnd) return kExitPastEnd;
  return started && !HasErrorLine(window) ? kExitOk : kExitFailed;
}

}  // namespace korvane::cli
