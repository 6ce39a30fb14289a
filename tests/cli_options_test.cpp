// SPDX-License-Identifier: MIT
// The command-line forms of korvane-cli: where options may stand, "--", "-" for standard
// input, --help for every command, and the usage errors of each form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli_run.h"

namespace korvane {
namespace {

const std::string kHello = std::string(KORVANE_SOURCE_DIR) + "/examples/hello.kvn";
const std::string kHelloText =
    "var a,b,c;\r\nbegin\r\nreadln(a,b);\r\nc:=a+b;\r\nif\r\na>b\r\nthen\r\nc:=a-b\r\nelse\r\n"
    "c:=b-a;\r\nend.\r\n";
const std::string kPassedCheck =
    "MESSAGE: First stage of checking...\nMESSAGE: First stage of checking - SUCCESS\n"
    "MESSAGE: Second stage of checking...\nMESSAGE: Second stage of checking - SUCCESS\n"
    "MESSAGE: Third stage of checking...\nMESSAGE: Third stage of checking - SUCCESS\n"
    "MESSAGE: Fourth stage of checking...\nMESSAGE: Fourth stage of checking - SUCCESS\n";
// The end of a run of hello.kvn answered 3 and 1, and its Watch.
const std::string kRunEnd =
    "MESSAGE: The program has been stopped on the line #10 REASON: END_OF_PROGRAM\n"
    "MESSAGE: InMemo has been unblocked\n"
    "== Watch\n"
    "   a\t0000.0000.0000.0000.0000.0003.\n"
    "   b\t0000.0000.0000.0000.0000.0001.\n"
    "   c\t0000.0000.0000.0000.0000.0002.\n";

struct FormCase {
  const char* what;
  std::vector<std::string> args;
  std::string input;  // standard input
  int status;
  std::string outStart;  // what standard output begins with
  std::string outEnd;    // what it ends with
  std::string err;       // all of standard error
};

std::string Usage(const std::string& command) {
  return "korvane-cli: " + command + " (try korvane-cli --help)\n";
}

TEST(CliOptions, CommandLineForms) {
  const FormCase cases[] = {
      // --help and -h of every command print its usage to standard output, wherever they stand.
      {"check --help",
       {"check", "--help"},
       "",
       0,
       "Usage: korvane-cli check [--json] FILE...\n",
       "See korvane-cli(1) for examples.\n",
       ""},
      {"run --help",
       {"run", "--help"},
       "",
       0,
       "Usage: korvane-cli run [OPTIONS] FILE...\n",
       "",
       ""},
      {"session -h",
       {"session", "-h"},
       "",
       0,
       "Usage: korvane-cli session [OPTIONS] FILE STEP...\n",
       "",
       ""},
      {"optimize --help",
       {"optimize", "--help"},
       "",
       0,
       "Usage: korvane-cli optimize FILE\n",
       "",
       ""},
      {"--help after a file",
       {"check", kHello, "--help"},
       "",
       0,
       "Usage: korvane-cli check ",
       "",
       ""},
      // Options after the files, and a shortened option.
      {"check FILE --json",
       {"check", kHello, "--json"},
       "",
       0,
       "{\"format\":1,",
       "\"verdicts\":{\"passed\":1,\"failed\":0,\"unreadable\":0}}\n",
       ""},
      {"run FILE --watch", {"run", kHello, "--wat"}, "3\n1\n", 0, "", kRunEnd, ""},
      {"run FILE --max-presses=N", {"run", kHello, "--max-presses=2"}, "", 4, "", "", ""},
      // For session an option between FILE and the steps is an option, not a step.
      {"session FILE --watch", {"session", kHello, "--watch"}, "", 0, "== Watch\n", "", ""},
      {"session FILE --watch STEP",
       {"session", kHello, "--watch", "execute"},
       "",
       0,
       "MESSAGE: The program will be started",
       "== Watch\n",
       ""},
      // "--" ends the options: what follows is a file, or a step.
      {"check -- -x",
       {"check", "--", "-x"},
       "",
       2,
       "",
       "",
       "korvane-cli: -x: no such file or folder\n"},
      {"session FILE -- --watch",
       {"session", kHello, "--", "--watch"},
       "",
       2,
       "",
       "",
       Usage("session: unknown step '--watch'")},
      // "-" is standard input, for a program and for the answers.
      {"check -", {"check", "-"}, kHelloText, 0, kPassedCheck, "", ""},
      {"optimize -",
       {"optimize", "-"},
       "var a;\nbegin\na:=1;\nend.\n",
       0,
       "var a;\r\nbegin\r\na:=1;\r\nend.\r\n",
       "",
       "MESSAGE: Program has been optimized\n"},
      {"run --answers - FILE",
       {"run", "--watch", "--answers", "-", kHello},
       "3\n1\n",
       0,
       "",
       kRunEnd,
       ""},
      {"session --answers - FILE",
       {"session", "--watch", "--answers=-", kHello, "execute", "execute", "execute", "execute"},
       "3\n1\n",
       0,
       "",
       "   a\t0000.0000.0000.0000.0000.0003.\n"
       "   b\t0000.0000.0000.0000.0000.0001.\n   c\t0000.0000.0000.0000.0000.0000.\n",
       ""},
      {"a file named -, written ./-",
       {"check", "./-"},
       "",
       2,
       "",
       "",
       "korvane-cli: ./-: no such file or folder\n"},
      // Standard input is read to its end once.
      {"check - -",
       {"check", "-", "-"},
       kHelloText,
       2,
       "",
       "",
       Usage("check: standard input ('-') can be read only once")},
      {"run --answers - -",
       {"run", "--answers", "-", "-"},
       kHelloText,
       2,
       "",
       "",
       Usage("run: standard input ('-') can be read only once")},
      {"session - --answers=-",
       {"session", "-", "--answers=-"},
       kHelloText,
       2,
       "",
       "",
       Usage("session: standard input ('-') can be read only once")},
      // Unknown options are reported as options, short or long, before or after the files.
      {"check -x FILE",
       {"check", "-x", kHello},
       "",
       2,
       "",
       "",
       Usage("check: unknown option '-x'")},
      {"run FILE -q", {"run", kHello, "-q"}, "", 2, "", "", Usage("run: unknown option '-q'")},
      {"check -hx", {"check", "-hx", kHello}, "", 2, "", "", Usage("check: unknown option '-x'")},
      {"optimize --json",
       {"optimize", "--json", kHello},
       "",
       2,
       "",
       "",
       Usage("optimize: unknown option '--json'")},
      {"-x as command", {"-x"}, "", 2, "", "", Usage("unknown option '-x'")},
      {"a flag given a value",
       {"check", "--json=yes", kHello},
       "",
       2,
       "",
       "",
       Usage("check: --json takes no value")},
      {"--help given a value",
       {"run", "--help=all"},
       "",
       2,
       "",
       "",
       Usage("run: --help takes no value")},
      {"a value option at the end",
       {"session", kHello, "--answers"},
       "",
       2,
       "",
       "",
       Usage("session: --answers needs a FILE")},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.what);
    const CliResult result = RunCliWith(c.args, c.input);
    EXPECT_EQ(result.status, c.status);
    EXPECT_TRUE(result.out.starts_with(c.outStart)) << result.out;
    EXPECT_TRUE(result.out.ends_with(c.outEnd)) << result.out;
    EXPECT_EQ(result.err, c.err);
  }
}

// A command's --help shows its own options and leaves out the others'.
TEST(CliOptions, CommandHelpShowsItsOwnOptions) {
  struct Case {
    const char* command;
    std::vector<std::string> shown;
    std::vector<std::string> left;
  };
  // Each option as its entry begins.
  const std::string json = "  --json             Instead";
  const std::string watch = "  --watch            (run";
  const std::string program = "  --program          (session)";
  const std::string presses = "  --max-presses N    (run";
  const std::string answers = "  --answers FILE     (run";
  const std::string help = "  --help, -h         Show";
  const Case cases[] = {
      {"check", {json, help}, {watch, answers, "Session steps:"}},
      {"run", {watch, json, presses, answers, help}, {program, "Session steps:"}},
      {"session",
       {watch, program, json, answers, help, "Session steps:", "  answer:TEXT "},
       {presses}},
      {"optimize", {help}, {json, watch}},
      {"grade",
       {"  --cases CASES      (grade)", "  --reference REF    (grade)",
        "  --junit FILE       (grade)", "  --csv FILE         (grade)", json, presses, help},
       {watch, program, answers}},
      {"compare", {json, presses, answers, help}, {watch, program, "  --cases"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string usage = RunCliWith({c.command, "--help"}).out;
    for (const std::string& text : c.shown) EXPECT_NE(usage.find(text), std::string::npos) << text;
    for (const std::string& text : c.left) EXPECT_EQ(usage.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace korvane
