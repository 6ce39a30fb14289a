// SPDX-License-Identifier: MIT
#include "cli/cli.h"

#include <algorithm>
#include <iostream>
#include <span>
#include <string_view>

#include "cli/check_command.h"
#include "cli/cli_common.h"
#include "cli/grade_command.h"
#include "cli/optimize_command.h"
#include "cli/options.h"
#include "cli/run_command.h"
#include "cli/server_commands.h"
#include "cli/session_command.h"
#include "cli/session_steps.h"
#include "cli/task_command.h"
#include "korvane_version.h"

namespace korvane::cli {
namespace {

// Turns a command line into the run of one command, or into usage text. RunCli looks up the first
// word in kCommands, has ParseArguments match the remaining words against that row's options, and
// returns the status its runner gives back; requests for help or the version are answered without
// a runner. The same table feeds the usage texts, so a new row reaches both dispatch and the lists
// of commands. Descriptions of options stand apart in kOptionHelp and are joined to the rows by
// name. The tables are constants, so no state passes from one call to the next.
constexpr std::string_view kUsageHeader =
    R"(Usage: korvane-cli COMMAND [OPTIONS] FILE...
       korvane-cli COMMAND --help

The headless Korvane workbench: the same engine as the desktop window, over a
window without a screen. A FILE is read exactly as Open Text reads a program
file (every byte kept, lines of more than 254 characters split). For check,
run and grade a FILE may be a folder: it gives every *.kvn file below it, in
every subfolder, in byte-wise sorted order of the paths (a folder with none is
reported as unreadable); files and folders may be mixed. When more than one
file was named or a folder was, standard error ends with the summary line
"korvane-cli: N files, P passed, F failed, U unreadable".

Options may stand before, between or after the files (for session, between
the FILE and the steps too); "--" ends the options, so a file whose name
begins with '-' can follow it. A FILE, or the FILE of --answers, written "-"
is standard input; it may be named once.
)";

// The first 21 characters of a command's help have to be spaces: CommandUsage cuts off exactly
// that many when it puts the first line beside a short synopsis, and words standing there would be
// lost. CommandUsageText prints the help whole, indent included. The closing line feed matters
// too, because the blocks are joined with nothing between them.
constexpr std::string_view kCheckHelp =
    R"(                     Syntax Check on each FILE; the log lines on standard
                     output. With more than one FILE, or a folder, a line
                     "== FILE" comes before each file's lines.
                     Passed: all four stages passed.
)";

// The press past the last line is told in three places: here, as the verdict "stopped-past-end"
// under --json, and as status 3 in kExitStatusHelp. These are separate literals, so a change to
// one has to be carried to the others by hand.
constexpr std::string_view kRunHelp =
    R"(                     Runs each FILE press by press: Execute until the run is
                     idle again. Each input dialog gets the next answer line
                     typed and confirmed; at the end of the answers it is
                     dismissed. Every FILE gets the same answers, from the
                     first line on. A press that leaves the run past the last
                     line is followed by Stop. The log lines on standard
                     output; with --watch then a line "== Watch" and one line
                     per filled Watch row: name, a TAB, value. With more than
                     one FILE, or a folder, a line "== FILE" comes first.
                     Passed: the run ended at its last line with no error.
)";

// The steps are not listed here. StepsUsage builds their list from the step table and the usage
// texts add it, so a new step needs no change to this block.
constexpr std::string_view kSessionHelp =
    R"(                     Loads FILE, then carries out each STEP as the window's
                     command would. Afterwards the log lines; with --watch
                     the Watch rows as for run; with --program a line
                     "== Program" and each editor line. Every STEP is checked
                     before anything runs.
)";

constexpr std::string_view kOptimizeHelp =
    R"(                     Optimize on FILE: the program text afterwards on standard
                     output, each line followed by CR LF, exactly as Save Text
                     writes a file; the log lines on standard error.
)";

constexpr std::string_view kGradeHelp =
    R"(                     Grades each FILE: Syntax Check, then a run per case of
                     CASES with its answers. A case passes when the run's
                     verdict and every checked variable are as expected;
                     with --reference, as REF's run on the same answers
                     leaves them, unless the case gives a value. A table of
                     file, score (the share of passed cases) and failed
                     cases, then why each failed case failed and its first
                     difference from REF. Passed: every case passed.
)";

constexpr std::string_view kLspHelp =
    R"(                     The language server for an editor, over standard input
                     and output: diagnostics from Syntax Check, hovers, quick
                     fixes, colours and the declared letters.
)";

constexpr std::string_view kDapHelp =
    R"(                     The debug adapter for an editor, over standard input
                     and output: a program run press by press, with
                     breakpoints, Step Back and the Watch.
)";

// Covers both forms of the command, because kCommands has one row for them: "student" or "check"
// is not part of the command name but stays among the words that go to ParseArguments.
constexpr std::string_view kTaskHelp =
    R"(                     student: writes the learner's copy of TASK: no
                     reference, no hidden case, every visible case with the
                     values and verdict of the reference's run, and a line
                     "hidden-cases N". check: names every problem of TASK
                     (a malformed line, a reference that fails Syntax Check
                     or does not end on a case, a case the reference does
                     not meet) as "TASK:LINE: what is wrong", exit 2.
)";

constexpr std::string_view kCompareHelp =
    R"(                     Runs REF and FILE on the same answers and names the
                     first variable of REF whose assigned values differ in
                     FILE: the value, the one expected, and FILE's line.
)";

// The usage text of each option, and the commands that take it.
struct OptionHelp {
  // Spelled without dashes, exactly as in the CommandOption rows, since OptionText compares the
  // whole name.
  std::string_view name;
  // The finished block: it carries its own indent, the option with its dashes, the description
  // column and the last line feed. The usage functions append it unchanged.
  std::string_view text;
};

// The order here is the order of the options in the whole usage text. An option of a command needs
// a row here as well as in that command's option table; without one its --help simply leaves the
// option out. "help" and "version" stand in no command's table: the first is added by name in
// CommandUsageText, the second shows in the whole usage text.
constexpr OptionHelp kOptionHelp[] = {
    {"json", R"(  --json             Instead of the log, one JSON object per file on one line
                     of standard output (JSON Lines): "format" (1; it is
                     raised when a field changes meaning), "path", "command",
                     "verdict", "errors" (each error line as "code", "name",
                     "line", "variable"; null for LINE#__ and VARIABLE:_; and
                     "hint", what the code means in plain words),
                     "log" (every log line). check adds "failedStage" (1 to 4,
                     null when passed); run adds "presses" (every Execute
                     press, the start press included) and "watch" (the filled
                     rows as "name", "base4", "decimal"). session adds
                     "steps", "watch", "program" (the editor lines),
                     "running" and "currentLine" (null when idle). Verdicts:
                     check "passed" or "failed"; run "ended",
                     "ended-with-errors", "stopped-past-end" or
                     "press-limit"; session "done" or "step-skipped" (a file
                     step without its PATH); a file that cannot be read
                     "unreadable", with "reason", and every other field of
                     its command empty or null. The object always holds the
                     Watch (and for session the program), so --watch and
                     --program change nothing. The last line is a summary
                     object: "format", "summary" (true), "command", "files"
                     and "verdicts" (how many files got each verdict of the
                     command, 0 included). grade gives "verdict" ("passed":
                     every case passed, "failed", "unreadable"), "score",
                     "stage" ("check" or "run"), "failedStage", "firstError"
                     and "cases" (each with "name", "passed", "expected",
                     "got", "problems", "firstDifference"); compare one
                     object with both verdicts and "firstDifference". Text
                     is 8-bit: each byte becomes the character of the same
                     code point (Latin-1: byte 0xE9 is U+00E9), so any byte
                     gives valid JSON.
)"},
    {"watch", R"(  --watch            (run, session) After the log, a line "== Watch" and one
                     line per filled Watch row: name, a TAB, value.
)"},
    {"program", R"(  --program          (session) After the log (and the Watch), a line
                     "== Program" and each editor line.
)"},
    {"trace", R"(  --trace            (run) One JSON line per Execute press, and one for a Stop
                     the command makes: "format", "trace" (true), "path",
                     "press" (1 for the start press; null for the Stop),
                     "action" ("execute" or "stop"), "line" and "kind" (the
                     line handled and its kind; null for none), "next" (the
                     line the next press will handle, or null), "changed"
                     (every letter the press wrote, also one that kept its
                     value: "name", "base4", "decimal") and "log" (the lines
                     the press wrote). Without --json nothing else goes to
                     standard output; with it each file's object follows its
                     trace. The same program and answers give the same trace.
)"},
    {"max-presses", R"(  --max-presses N    (run, grade, compare) When N Execute presses were made,
                     the start press included, and the run is still active,
                     press Stop; the verdict is "press-limit". N is at least
                     1; no cap when not given (a run always ends: it never
                     goes backward).
)"},
    {"answers", R"(  --answers FILE     (run, session, compare) Take the answers from FILE, one
                     per line, instead of standard input (run, compare) or
                     besides the answer: and escape steps (session: a dialog
                     opening for which no step answer waits takes the next
                     line of FILE). A FILE that cannot be opened is a usage
                     error. Answers are read only as far as a dialog asks;
                     an answer line longer than 1 MiB stops the command
                     (exit status 2).
)"},
    {"cases", R"(  --cases CASES      (grade) The cases: blocks of "case NAME", its answers
                     as "answer TEXT" lines, expected values as "LETTER =
                     VALUE" (decimal, or as the Watch shows it) and
                     "verdict NAME"; "#" begins a comment. A malformed file
                     stops the command: "CASES:LINE: what is wrong".
)"},
    {"reference", R"(  --reference REF    (grade) The reference program; it must pass Syntax Check
                     and end its run on every case.
)"},
    {"task", R"(  --task TASK        (grade) The cases, their points, the reference and the
                     press limit of a task file; --reference and
                     --max-presses given too win. The score is the share of
                     the points of the passed cases; the JSON, JUnit, CSV
                     and Gradescope reports carry the points.
)"},
    {"output", R"(  --output, -o FILE  (task student) Write the learner's copy to FILE instead
                     of standard output.
)"},
    {"junit", R"(  --junit FILE       (grade) Also write a JUnit XML report: a testsuite per
                     FILE, a testcase per case.
)"},
    {"csv", R"(  --csv FILE         (grade) Also write a CSV report: path, score and a column
                     per case (1 passed, 0 failed). A control byte in a cell is
                     written \xHH, and a cell beginning with =, +, - or @ gets
                     a ' before it, so that no spreadsheet takes it for a
                     formula.
)"},
    {"csv-raw", R"(  --csv-raw          (grade) Write the CSV cells exactly as the paths and names
                     are, for a reader that wants every byte back.
)"},
    {"tap", R"(  --tap FILE         (grade) Also write a TAP report (version 14): a test point
                     per case of each FILE, "ok N - FILE: CASE" or "not ok
                     N - ...", with the reason and first difference as YAML.
)"},
    {"gradescope", R"(  --gradescope FILE|DIR
                     (grade) Also write the results.json of a Gradescope-style
                     autograder: a FILE for one submission, or a folder that
                     gets one file per submission (its path, '/' made '_',
                     then .json). Each case is worth one point.
)"},
    {"coderunner", R"(  --coderunner       (grade) Instead of the table, write for each FILE one
                     line of the JSON that CodeRunner's combinator grader
                     takes: "fraction", "testresults", "prologuehtml".
)"},
    {"stdio", R"(  --stdio            (lsp, dap) Talk over standard input and output, which
                     they always do; for clients that say so.
)"},
    {"help", R"(  --help, -h         Show this text and exit.
)"},
    {"version", R"(  --version          Show the version and exit.
)"},
};

// Begins with a line feed, which makes the blank line after whatever text it is appended to. The
// severity it states is not numeric order: by this text, files ending with 1, 3 and 4 give 4
// together, and one unreadable file more makes it 2.
constexpr std::string_view kExitStatusHelp = R"(
Exit status (with several files the most severe wins: 2, then 4, 3, 1, 0):
  0  check: every file passed all four stages; run: every run ended at its
     last line (END_OF_PROGRAM) and wrote no error line; session, optimize,
     task: done (task check: the task is sound).
  1  check: a file failed a stage; run: a run ended so but wrote an error
     line (ERROR#...: overflow, wrong input); grade: a case failed; compare:
     FILE differs from REF or fails Syntax Check.
  2  a usage error, or a file, folder or answers file that cannot be read
     (a message on standard error beginning "korvane-cli: "; the other files
     still run); session: also a file step without its PATH; grade, compare:
     also a malformed cases file, a reference that fails Syntax Check or does
     not end, a report file that cannot be written; task: a malformed task, a
     reference that cannot be used, a case it does not meet. Also output that cannot
     be written ("korvane-cli: cannot write the output: REASON") and an
     answer line longer than 1 MiB: these stop the command.
  3  run: a jump or skip left a run past the last line, and Stop ended it.
  4  run: a run reached --max-presses, and Stop ended it.

See korvane-cli(1) for examples.
)";

// Shared wording for the options that take a file name, so that they all say the same.
constexpr std::string_view kNeedsFile = "needs a FILE";
// Each of these tables is used twice through its row in kCommands: ParseArguments gets it to read
// the command line, and CommandUsageText walks it to choose which descriptions to print.
constexpr CommandOption kCheckOptions[] = {{"json", false, ""}};
// The command's own --help lists its options in this order, while the whole usage text follows
// kOptionHelp. So --watch comes before --json in "run --help" but after it in "--help".
constexpr CommandOption kRunOptions[] = {
    {"watch", false, ""},
    {"json", false, ""},
    {"trace", false, ""},
    {"max-presses", true, "needs a number of presses of at least 1"},
    {"answers", true, kNeedsFile}};
constexpr CommandOption kSessionOptions[] = {{"watch", false, ""},
                                             {"program", false, ""},
                                             {"json", false, ""},
                                             {"answers", true, kNeedsFile}};

// The synopsis of grade in kCommands spells these options out again by hand, so adding or removing
// a row here means editing that text too.
constexpr CommandOption kGradeOptions[] = {
    {"cases", true, "needs a CASES file"},
    {"task", true, "needs a TASK file"},
    {"reference", true, "needs a REF.kvn file"},
    {"max-presses", true, "needs a number of presses of at least 1"},
    {"json", false, ""},
    {"junit", true, kNeedsFile},
    {"csv", true, kNeedsFile},
    {"csv-raw", false, ""},
    {"tap", true, kNeedsFile},
    {"gradescope", true, "needs a FILE or a folder"},
    {"coderunner", false, ""}};
// The 'o' is the one-letter form, the -o that the synopsis and the description of --output show.
constexpr CommandOption kTaskOptions[] = {{"output", true, kNeedsFile, 'o'}};
// There is no reference option as in grade: REF is the first of the two operands, as the usage of
// the command shows.
constexpr CommandOption kCompareOptions[] = {
    {"json", false, ""},
    {"max-presses", true, "needs a number of presses of at least 1"},
    {"answers", true, kNeedsFile}};

// Used by both the lsp and the dap row, so an option added here appears in the help of both
// servers.
constexpr CommandOption kServerOptions[] = {{"stdio", false, ""}};

// Each row gives the name, the synopsis for the list of commands, the usage for the command's own
// --help, the help, the options and the runner. CommandUsage indents only the first line of a
// synopsis, so a further line carries its own spaces, as "task check TASK" does with two to stand
// under "task student". Names have to differ, since RunCli takes the first match.
constexpr CommandEntry kCommands[] = {
    {"check", "check [--json] FILE...", "check [--json] FILE...", kCheckHelp, kCheckOptions,
     CheckCommand},
    {"run", "run [--watch] [--json] [--trace] [--max-presses N] [--answers FILE] FILE...",
     "run [OPTIONS] FILE...", kRunHelp, kRunOptions, RunCommand},
    {"session", "session [--watch] [--program] [--json] [--answers FILE] FILE STEP...",
     "session [OPTIONS] FILE STEP...", kSessionHelp, kSessionOptions, SessionCommand},
    {"optimize", "optimize FILE", "optimize FILE", kOptimizeHelp, {}, OptimizeCommand},
    {"grade",
     "grade --cases CASES|--task TASK [--reference REF] [--max-presses N] [--json]\n"
     "        [--junit FILE] [--csv FILE] [--csv-raw] [--tap FILE]\n"
     "        [--gradescope FILE|DIR] [--coderunner] FILE...",
     "grade --cases CASES [OPTIONS] FILE...", kGradeHelp, kGradeOptions, GradeCommand},
    {"compare", "compare [--json] [--max-presses N] [--answers FILE] REF FILE",
     "compare [OPTIONS] REF FILE", kCompareHelp, kCompareOptions, CompareCommand},
    {"task", "task student TASK [-o FILE]\n  task check TASK", "task student|check TASK [-o FILE]",
     kTaskHelp, kTaskOptions, TaskCommand},
    {"lsp", "lsp [--stdio]", "lsp [--stdio]", kLspHelp, kServerOptions, LspCommand},
    {"dap", "dap [--stdio]", "dap [--stdio]", kDapHelp, kServerOptions, DapCommand},
};

// The usage of `command` as the list of commands shows it: the synopsis on a line of its own
// when it is longer than the name column, then the description.
std::string CommandUsage(const CommandEntry& command) {
  // The width of the indent in the help texts, and the same 21 that StepsUsage pads to, so that
  // commands and steps line up in one column.
  constexpr std::size_t kNameColumn = 21;
  std::string text = "  " + std::string(command.synopsis);
  // The 1 keeps at least one space before the description. "  optimize FILE" has 15 characters, 16
  // with the space, so it fits and is padded to 21; "  check [--json] FILE..." has 24 and gets a
  // line of its own. The longest text that fits has 20. Line feeds count as characters here, which
  // does no harm while synopses of several lines are long.
  if (text.size() + 1 <= kNameColumn) {
    // The description's first line starts in the name column: write over its indent.
    text.resize(kNameColumn, ' ');
    // Skips as many characters of the help as the padded synopsis fills. The help must hold at
    // least 21, because substr throws std::out_of_range for a start beyond the end.
    return text + std::string(command.help.substr(kNameColumn));
  }
  return text + "\n" + std::string(command.help);
}

// The text of the option `name`.
std::string_view OptionText(std::string_view name) {
  for (const OptionHelp& option : kOptionHelp) {
    if (option.name == name) return option.text;
  }
  // An unknown name gives an empty text, not an error, so a caller that appends the result adds
  // nothing.
  return {};
}

// The session steps, one line for each row of the step table.
std::string StepsUsage() {
  std::string text = "Session steps:\n";
  for (const SessionStep& step : SessionSteps()) {
    std::string form = "  " + std::string(step.name) + std::string(step.argumentName);
    // Pads to column 21, or by a single space when the form is already 21 or longer: 12 characters
    // become 21, while 25 become 26. The template argument is needed because the literal 21 is an
    // int and the size is not, so std::max could not deduce one type.
    form.resize(std::max<std::size_t>(form.size() + 1, 21), ' ');
    text += form + std::string(step.help) + "\n";
  }
  text +=
      "  An input dialog opened with no answer queued (and, with --answers, no line\n"
      "  of FILE left) is dismissed.\n";
  return text;
}

// The whole usage text: every command, step and option.
std::string UsageText() {
  std::string text(kUsageHeader);
  text += "\nCommands:\n";
  for (const CommandEntry& command : kCommands) text += CommandUsage(command);
  // The steps go between the commands and the options, with a blank line on either side.
  // StepsUsage already ends its last line, so one line feed is enough before "Options:".
  text += "\n" + StepsUsage() + "\nOptions:\n";
  for (const OptionHelp& option : kOptionHelp) text += option.text;
  return text + std::string(kExitStatusHelp);
}

// What korvane-cli without arguments says: the form of a command line, the commands, and
// where the whole usage is.
std::string ShortUsageText() {
  std::string text = "Usage: korvane-cli COMMAND [OPTIONS] FILE...\nCommands:";
  for (const CommandEntry& command : kCommands) {
    // The loop variable is a reference into the array, so its address equals the start of the
    // array for the first row alone. That row gets a space and the others a comma: "Commands:
    // check, run, session" and so on. A loop over copies would break this test.
    text += (&command == kCommands ? " " : ", ") + std::string(command.name);
  }
  return text +
         "\nTry 'korvane-cli --help' (every command) or 'korvane-cli COMMAND --help' (one).\n";
}

// The usage text of one command: its usage, its steps (session), its options.
std::string CommandUsageText(const CommandEntry& command) {
  std::string text =
      "Usage: korvane-cli " + std::string(command.usage) + "\n\n" + std::string(command.help);
  // Recognises the session row by its runner, not by its name, so the steps follow the function if
  // the command is renamed.
  if (command.run == SessionCommand) text += "\n" + StepsUsage();
  text += "\nOptions:\n";
  // Prints just the options this command takes, each with the shared text, which may also speak of
  // other commands: the text of --answers names run, session and compare whichever of them asked.
  for (const CommandOption& option : command.options) text += OptionText(option.name);
  // Help stands in no option table because ParseArguments reports it for every command through its
  // help member, so its description is added by hand.
  text += OptionText("help");
  text +=
      "\nOptions may stand before, between or after the operands; \"--\" ends them. A\n"
      "FILE written \"-\" is standard input.\n";
  return text + std::string(kExitStatusHelp);
}

}  // namespace

std::span<const CommandEntry> Commands() {
  // The span points into the constant table, which lives as long as the program, so a caller may
  // keep it.
  return kCommands;
}

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
  // Has to come before the tests below, which read args[0]. The short text goes to the error
  // stream with the usage status, so standard output stays empty; help that was asked for goes to
  // standard output with status 0.
  if (args.empty()) {
    err << ShortUsageText();
    return kExitUsage;
  }
  // Looked for in the first word only, and the words after it are ignored. A --help behind a
  // command name is found by ParseArguments and gives that command's text instead.
  if (args[0] == "--help" || args[0] == "-h") {
    out << UsageText();
    return kExitOk;
  }
  if (args[0] == "--version") {
    out << "korvane-cli " << KORVANE_VERSION << '\n'
        << KORVANE_COPYRIGHT << "\nLicence: " << KORVANE_LICENCE << '\n';
    return kExitOk;
  }
  for (const CommandEntry& command : kCommands) {
    // Exact match: abbreviations and other letter case fall through to the unknown command
    // message.
    if (args[0] != command.name) continue;
    // Drops the command name, so the parser sees options and operands alone. With just the name
    // given, the list is empty and the command itself decides whether operands are missing, as
    // CheckCommand does.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    const std::optional<ParsedArguments> parsed =
        ParseArguments(command.name, rest, command.options, err);
    // The parser was given the error stream for its own message, so nothing more is written here.
    if (!parsed) return kExitUsage;
    // Tested before the runner is called, so asking for help reads no file and starts no server.
    if (parsed->help) {
      out << CommandUsageText(command);
      return kExitOk;
    }
    return command.run(*parsed, in, out, err);
  }
  const std::string& word = args[0];
  // The command has to be the first word. "--json check a.kvn" therefore ends here as unknown
  // option '--json', although check takes --json after its name.
  ReportUsage(err, word.starts_with('-')
                       ? "unknown option '" + word + "' (try korvane-cli --help)"
                       : "unknown command '" + word + "' (try korvane-cli --help)");
  return kExitUsage;
}

}  // namespace korvane::cli
