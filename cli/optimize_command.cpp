#include "cli/optimize_command.h"

#include <ostream>

#include "cli/cli.h"
#include "cli/cli_common.h"
#include "optimizer/optimize.h"
#include "workbench/workbench.h"

namespace korvane::cli {

int OptimizeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  for (const std::string& arg : args) {
    if (arg.starts_with("--")) {
      ReportUsage(err, "optimize: unknown option '" + arg + "' (try korvane-cli --help)");
      return kExitUsage;
    }
  }
  if (args.size() != 1) {
    ReportUsage(err, args.empty() ? "optimize: no FILE given (try korvane-cli --help)"
                                  : "optimize: one FILE only (try korvane-cli --help)");
    return kExitUsage;
  }
  HeadlessWindow window;
  if (!LoadProgram(window, args[0], err)) return kExitUsage;
  Workbench bench(window);
  Optimize(bench);
  WriteProgramText(window, out);
  WriteLog(window, err);
  out.flush();
  err.flush();
  return kExitOk;
}

}  // namespace korvane::cli
