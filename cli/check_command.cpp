#include "cli/check_command.h"

#include <ostream>

#include "checker/syntax_check.h"
#include "cli/cli.h"
#include "cli/cli_common.h"
#include "workbench/workbench.h"

namespace korvane::cli {

int CheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    ReportUsage(err, "check: no FILE given (try korvane-cli --help)");
    return kExitUsage;
  }
  bool anyFailed = false;
  bool anyUnreadable = false;
  for (const std::string& path : args) {
    if (args.size() > 1) out << "== " << path << '\n';
    HeadlessWindow window;
    if (!LoadProgram(window, path, err)) {
      anyUnreadable = true;
      continue;
    }
    Workbench bench(window);
    const CheckVerdict verdict = SyntaxCheck(bench);
    if (verdict.outcome != CheckVerdict::Outcome::kPassed) anyFailed = true;
    WriteLog(window, out);
  }
  out.flush();
  if (anyUnreadable) return kExitUsage;
  return anyFailed ? kExitFailed : kExitOk;
}

}  // namespace korvane::cli
