#include "cli/cli.h"

#include <functional>
#include <iostream>
#include <span>
#include <string_view>

#include "cli/check_command.h"
#include "cli/cli_common.h"
#include "cli/optimize_command.h"
#include "korvane_version.h"

namespace korvane::cli {
namespace {

constexpr std::string_view kUsage =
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
  optimize FILE      Optimize on FILE: the program text afterwards on standard
                     output, each line followed by CR LF, exactly as Save Text
                     writes a file; the log lines on standard error.
                     Exit 0, or 2 on a usage error or an unreadable file.

Options:
  --help             Show this text and exit.
  --version          Show the version and exit.
)";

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
      {"optimize",
       [](const std::vector<std::string>& args, std::istream&, std::ostream& out,
          std::ostream& err) { return OptimizeCommand(args, out, err); }},
  };
  return commands;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
  if (args.empty()) {
    err << kUsage;
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h") {
    out << kUsage;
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
