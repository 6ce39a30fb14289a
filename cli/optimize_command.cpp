// SPDX-License-Identifier: MIT
#include "cli/optimize_command.h"

#include <ostream>

#include "cli/cli.h"
#include "cli/cli_common.h"
#include "optimizer/optimize.h"
#include "window/workbench.h"
#include "workbench/system_files.h"

namespace korvane::cli {

// Text and log are written whatever Optimize returns; its result only chooses the exit status. A
// file that does not load returns earlier, with nothing on `out`.
int OptimizeCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  const std::vector<std::string>& files = args.operands;
  if (files.size() != 1) {
    ReportUsage(err, files.empty() ? "optimize: no FILE given (try korvane-cli --help)"
                                   : "optimize: one FILE only (try korvane-cli --help)");
    return kExitUsage;
  }
  HeadlessWindow window;
  if (!LoadProgram(window, files[0], in, err)) return kExitUsage;
  SystemFiles disk;
  Workbench bench(window, disk);
  // Optimize works on the window through `bench`, so the text must be written after this call to
  // show its result.
  const bool optimized = Optimize(bench);
  WriteProgramText(window, out);
  WriteLog(window, err);
  out.flush();
  err.flush();
  return optimized ? kExitOk : kExitFailed;
}

}  // namespace korvane::cli
