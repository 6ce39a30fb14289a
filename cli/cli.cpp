#include "cli/cli.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <span>
#include <string_view>

#include "cli/check_command.h"
#include "cli/cli_common.h"
#include "cli/run_command.h"
#include "cli/session_command.h"
#include "cli/session_steps.h"
#include "korvane_version.h"

namespace korvane::cli {
namespace {

constexpr std::string_view kUsageCommands =
    R"(Usage: korvane-cli COMMAND [OPTIONS] FILE...

The headless Korvane workbench: the same engine as the desktop window, over a
window without a screen. A FILE is read exactly as Open Text reads a program
file (every byte kept, lines of more than 254 characters split).

Commands:
  check FILE...      Syntax Check on each FILE; the log lines on standard
                     output. With more than one FILE a line "== FILE" comes
                     before each file's lines.
                     Exit 0 when every file passed all four stages, 1 when
                     any failed, 2 on a usage error or an unreadable file.
  run [--watch] FILE
                     Runs FILE press by press: Execute until the run is idle
                     again. Each input dialog gets the next line of standard
                     input typed and confirmed; at the end of the input it is
                     dismissed. A press that leaves the run past the last
                     line is followed by Stop. The log lines on standard
                     output; with --watch then a line "== Watch" and one line
                     per filled Watch row: name, a TAB, value.
                     Exit 0 when the run ended with END_OF_PROGRAM and wrote
                     no error line, 1 when it wrote one, 3 when Stop ended a
                     run past the last line, 2 on a usage or file error.
  session [--watch] [--program] FILE STEP...
                     Loads FILE, then carries out each STEP as the window's
                     command would. Afterwards the log lines; with --watch
                     the Watch rows as for run; with --program a line
                     "== Program" and each editor line. Every STEP is checked
                     before anything runs. Exit 0, 2 on a usage error (an
                     unknown STEP too) or a file error.

Session steps:
)";

constexpr std::string_view kUsageOptions = R"(
Options:
  --help             Show this text and exit.
  --version          Show the version and exit.
)";

// The usage text, with one line for each row of the session step table.
std::string UsageText() {
  std::string text(kUsageCommands);
  for (const SessionStep& step : SessionSteps()) {
    std::string form = "  " + std::string(step.name) + std::string(step.argumentName);
    form.resize(std::max<std::size_t>(form.size() + 1, 21), ' ');
    text += form + std::string(step.help) + "\n";
  }
  text += "  An input dialog opened with no answer queued is dismissed.\n";
  text += kUsageOptions;
  return text;
}

using Command = std::function<int(const std::vector<std::string>&, std::istream&,
                                  std::ostream&, std::ostream&)>;

struct CommandEntry {
  std::string_view name;
  Command run;
};

const std::vector<CommandEntry>& Commands() {
  static const std::vector<CommandEntry> commands = {
      {"check",
       [](const std::vector<std::string>& args, std::istream&, std::ostream& out,
          std::ostream& err) { return CheckCommand(args, out, err); }},
      {"run", RunCommand},
      {"session",
       [](const std::vector<std::string>& args, std::istream&, std::ostream& out,
          std::ostream& err) { return SessionCommand(args, out, err); }},
  };
  return commands;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
  if (args.empty()) {
    err << UsageText();
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h") {
    out << UsageText();
    return kExitOk;
  }
  if (args[0] == "--version") {
    out << "korvane-cli " << KORVANE_VERSION << '\n';
    return kExitOk;
  }
  for (const CommandEntry& command : Commands()) {
    if (args[0] == command.name) {
      const std::vector<std::string> rest(args.begin() + 1, args.end());
      return command.run(rest, in, out, err);
    }
  }
  ReportUsage(err, "unknown command '" + args[0] + "' (try korvane-cli --help)");
  return kExitUsage;
}

}  // namespace korvane::cli
