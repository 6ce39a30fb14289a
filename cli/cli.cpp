#include "cli/cli.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <span>
#include <string_view>

#include "cli/check_command.h"
#include "cli/cli_common.h"
#include "cli/grade_command.h"
#include "cli/optimize_command.h"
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
file (every byte kept, lines of more than 254 characters split). For check and
run a FILE may be a folder: it gives every *.kvn file below it, in every
subfolder, in byte-wise sorted order of the paths (a folder with none is
reported as unreadable); files and folders may be mixed. When a folder was
named, standard error ends with the summary line
"korvane-cli: N files, P passed, F failed, U unreadable".

Commands:
  check [--json] FILE...
                     Syntax Check on each FILE; the log lines on standard
                     output. With more than one FILE, or a folder, a line
                     "== FILE" comes before each file's lines.
                     Passed: all four stages passed.
  run [--watch] [--json] [--max-presses N] [--answers FILE] FILE...
                     Runs each FILE press by press: Execute until the run is
                     idle again. Each input dialog gets the next answer line
                     typed and confirmed; at the end of the answers it is
                     dismissed. Every FILE gets the same answers, from the
                     first line on. A press that leaves the run past the last
                     line is followed by Stop. The log lines on standard
                     output; with --watch then a line "== Watch" and one line
                     per filled Watch row: name, a TAB, value. With more than
                     one FILE, or a folder, a line "== FILE" comes first.
                     Passed: the run ended at its last line with no error.
  session [--watch] [--program] [--json] [--answers FILE] FILE STEP...
                     Loads FILE, then carries out each STEP as the window's
                     command would. Afterwards the log lines; with --watch
                     the Watch rows as for run; with --program a line
                     "== Program" and each editor line. Every STEP is checked
                     before anything runs.
  optimize FILE      Optimize on FILE: the program text afterwards on standard
                     output, each line followed by CR LF, exactly as Save Text
                     writes a file; the log lines on standard error.
  grade --cases CASES [--reference REF.kvn] [--max-presses N] [--json]
        [--junit FILE] [--csv FILE] FILE...
                     Grades each FILE (or folder): Syntax Check, then a run
                     per case of CASES with its answers. A case passes when
                     the run's verdict and every checked variable are as
                     expected; with --reference, as REF's run on the same
                     answers leaves them, unless the case gives a value. A
                     table of file, score (the share of passed cases) and
                     failed cases, each failed case with its first
                     difference from REF; --json: one object per FILE;
                     --junit, --csv: reports in those formats.
  compare [--json] [--max-presses N] [--answers FILE] REF.kvn FILE
                     Runs REF and FILE on the same answers and names the
                     first variable of REF whose assigned values differ in
                     FILE: the value, the one expected, and FILE's line.

Session steps:
)";

constexpr std::string_view kUsageOptions = R"(
Options:
  --json             Instead of the log, one JSON object per file on one line
                     of standard output (JSON Lines): "path", "command",
                     "verdict", "errors" (each error line as "code", "name",
                     "line", "variable"; null for LINE#__ and VARIABLE:_),
                     "log" (every log line). check adds "failedStage" (1 to 4,
                     null when passed); run adds "presses" (every Execute
                     press, the start press included) and "watch" (the filled
                     rows as "name", "base4", "decimal"). session gives
                     "path", "command", "steps", "log", "errors", "watch",
                     "program" (the editor lines), "running" and
                     "currentLine" (null when idle). Verdicts: check "passed"
                     or "failed"; run "ended", "ended-with-errors",
                     "stopped-past-end" or "press-limit"; a file that cannot
                     be read "unreadable", with "reason", and every other
                     field of its command empty or null. The object always
                     holds the Watch (and for session the program), so
                     --watch and --program change nothing. Text is 8-bit:
                     each byte becomes the character of the same code point
                     (Latin-1: byte 0xE9 is U+00E9), so any byte gives valid
                     JSON.
  --max-presses N    (run, grade, compare) When N Execute presses were made, the start press
                     included, and the run is still active, press Stop; the
                     verdict is "press-limit". N is at least 1; no cap when
                     not given (a run always ends: it never goes backward).
  --answers FILE     (run, session, compare) Take the answers from FILE, one per line,
                     instead of standard input (run) or besides the answer:
                     and escape steps (session: a dialog opening for which no
                     step answer waits takes the next line of FILE). A FILE
                     that cannot be read is a usage error.
  --help             Show this text and exit.
  --version          Show the version and exit.

Exit status (with several files the most severe wins: 2, then 4, 3, 1, 0):
  0  check: every file passed all four stages; run: every run ended at its
     last line (END_OF_PROGRAM) and wrote no error line; session, optimize:
     done.
  1  check: a file failed a stage; run: a run ended so but wrote an error
     line (ERROR#...: overflow, wrong input); grade: a case failed; compare:
     FILE differs from REF or fails Syntax Check.
  2  a usage error, or a file, folder or answers file that cannot be read
     (a message on standard error beginning "korvane-cli: "; the other files
     still run); session: also a file step without its PATH; grade, compare:
     also a malformed cases file, a reference that fails Syntax Check or does
     not end, a report file that cannot be written.
  3  run: a jump or skip left a run past the last line, and Stop ended it.
  4  run: a run reached --max-presses, and Stop ended it.

See korvane-cli(1) for examples.
)";

// The usage text, with one line for each row of the session step table.
std::string UsageText() {
  std::string text(kUsageCommands);
  for (const SessionStep& step : SessionSteps()) {
    std::string form = "  " + std::string(step.name) + std::string(step.argumentName);
    form.resize(std::max<std::size_t>(form.size() + 1, 21), ' ');
    text += form + std::string(step.help) + "\n";
  }
  text +=
      "  An input dialog opened with no answer queued (and, with --answers, no line\n"
      "  of FILE left) is dismissed.\n";
  text += kUsageOptions;
  return text;
}

using Command = std::function<int(const std::vector<std::string>&, std::istream&, std::ostream&,
                                  std::ostream&)>;

struct CommandEntry {
  std::string_view name;
  Command run;
};

const std::vector<CommandEntry>& Commands() {
  static const std::vector<CommandEntry> commands = {
      {"check", [](const std::vector<std::string>& args, std::istream&, std::ostream& out,
                   std::ostream& err) { return CheckCommand(args, out, err); }},
      {"run", RunCommand},
      {"session", [](const std::vector<std::string>& args, std::istream&, std::ostream& out,
                     std::ostream& err) { return SessionCommand(args, out, err); }},
      {"optimize", [](const std::vector<std::string>& args, std::istream&, std::ostream& out,
                      std::ostream& err) { return OptimizeCommand(args, out, err); }},
      {"grade", [](const std::vector<std::string>& args, std::istream&, std::ostream& out,
                   std::ostream& err) { return GradeCommand(args, out, err); }},
      {"compare", CompareCommand},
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
