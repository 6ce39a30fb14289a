// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "korvane_version.h"
#include "tests/cli_run.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Runs a shell command line; its exit status and what it wrote to standard output.
CliResult RunProcess(const std::string& command) {
  // The string goes to the shell, so callers can use pipes and redirections in it. Only standard
  // output is captured; a caller that also wants the error text adds 2>&1, which mixes both
  // streams in the order they were written.
  FILE* pipe = ::popen(command.c_str(), "r");
  // No test expects a status of -1, so a pipe that could not be opened fails the caller's status
  // check and is not mistaken for a silent run.
  if (pipe == nullptr) return {-1, "", "popen failed"};
  std::string output;
  std::array<char, 4096> buffer{};
  // fread gives 0 at the end of the output, which ends the loop. Reading to the end before pclose
  // matters: a child with more to write than the pipe holds would otherwise be cut off.
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    // The length is passed because the buffer is not null-terminated and the last read usually
    // fills only a part of it.
    output.append(buffer.data(), got);
  }
  // pclose waits for the shell and returns a wait status, not the exit code itself: on Linux an
  // exit code of 2 arrives as 512, and WEXITSTATUS turns it back into 2. For a pipeline the shell
  // reports the status of the last command.
  const int status = ::pclose(pipe);
  return {WEXITSTATUS(status), output, ""};
}

TEST(Cli, UsageErrors) {
  // No arguments: the form of a command line, every command of the table, where the whole
  // usage is; nothing on standard output.
  const CliResult none = RunCliWith({});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.out, "");
  // Built from the same table the program uses, so a new command needs no change here, but the
  // order of the table counts. The first name follows a blank and later ones a comma: two commands
  // x and y give " x, y".
  std::string commands;
  for (const cli::CommandEntry& command : cli::Commands()) {
    commands += (commands.empty() ? " " : ", ") + std::string(command.name);
  }
  EXPECT_EQ(none.err, "Usage: korvane-cli COMMAND [OPTIONS] FILE...\nCommands:" + commands +
                          "\nTry 'korvane-cli --help' (every command) or 'korvane-cli COMMAND "
                          "--help' (one).\n");
  const CliResult unknown = RunCliWith({"frobnicate"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "korvane-cli: unknown command 'frobnicate' (try korvane-cli --help)\n");
  // Only the status is checked here; the wording for a missing FILE is checked for run and session
  // in RunAndSessionUsageErrors.
  EXPECT_EQ(RunCliWith({"check"}).status, 2);
}

TEST(Cli, HelpAndVersion) {
  const CliResult help = RunCliWith({"--help"});
  EXPECT_EQ(help.status, 0);
  // A search, not a comparison, so the rest of the help can change without breaking this test.
  EXPECT_NE(help.out.find("check [--json] FILE..."), std::string::npos);
  const CliResult version = RunCliWith({"--version"});
  EXPECT_EQ(version.status, 0);
  // KORVANE_VERSION has to be a string literal, since it is joined to its neighbours at compile
  // time.
  EXPECT_EQ(version.out, "korvane-cli " KORVANE_VERSION
                         "\nCopyright (c) 2026 The Korvane developers\n"
                         "Licence: MIT\n");
}

TEST(Cli, UnreadableFileIsReportedOnStandardError) {
  const CliResult missing = RunCliWith({"check", "/no/such/dir/prog.kvn"});
  EXPECT_EQ(missing.status, 2);
  // Empty output shows that no stage message was written before the file was found to be missing.
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "korvane-cli: /no/such/dir/prog.kvn: no such file or folder\n");
}

// The shipped examples through the real executable: a process, its output and its status.
TEST(Cli, EndToEndOnTheShippedExamples) {
  // With 2>&1 any text on standard error lands in the compared output, so the exact match below
  // also proves that nothing was reported there.
  const CliResult result = RunProcess(std::string(KORVANE_CLI_PATH) + " check " +
                                      KORVANE_SOURCE_DIR + "/examples/hello.kvn 2>&1");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "MESSAGE: First stage of checking...\n"
            "MESSAGE: First stage of checking - SUCCESS\n"
            "MESSAGE: Second stage of checking...\n"
            "MESSAGE: Second stage of checking - SUCCESS\n"
            "MESSAGE: Third stage of checking...\n"
            "MESSAGE: Third stage of checking - SUCCESS\n"
            "MESSAGE: Fourth stage of checking...\n"
            "MESSAGE: Fourth stage of checking - SUCCESS\n");
}

TEST(Cli, RunAndSessionUsageErrors) {
  // A program that exists, so that the cases using it fail for their arguments and not for a
  // missing file.
  const std::string file = std::string(KORVANE_SOURCE_DIR) + "/examples/hello.kvn";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // The value of --max-presses is tried both as a separate word and after '='. 12x shows that a
  // number with a tail is refused whole, not read as 12. 9223372036854775808 is one more than the
  // largest signed 64-bit value, so it gets the message about the upper limit.
  const Case cases[] = {
      {{"run"}, "korvane-cli: run: no FILE given (try korvane-cli --help)\n"},
      {{"run", "--json"}, "korvane-cli: run: no FILE given (try korvane-cli --help)\n"},
      {{"check", "--watch", file},
       "korvane-cli: check: unknown option '--watch' (try korvane-cli --help)\n"},
      // A press cap of 0 or less, or not a number, would make no run at all.
      {{"run", "--max-presses", "0", file},
       "korvane-cli: run: --max-presses needs a number of presses of at least 1 (try korvane-cli "
       "--help)\n"},
      {{"run", "--max-presses=-3", file},
       "korvane-cli: run: --max-presses needs a number of presses of at least 1 (try korvane-cli "
       "--help)\n"},
      {{"run", "--max-presses", "12x", file},
       "korvane-cli: run: --max-presses needs a number of presses of at least 1 (try korvane-cli "
       "--help)\n"},
      // A count too large to hold is not a count below 1.
      {{"run", "--max-presses", "9223372036854775808", file},
       "korvane-cli: run: --max-presses takes at most 9223372036854775807 presses (try "
       "korvane-cli --help)\n"},
      {{"optimize", "--json", file},
       "korvane-cli: optimize: unknown option '--json' (try korvane-cli --help)\n"},
      {{"run", file, "--max-presses"},
       "korvane-cli: run: --max-presses needs a number of presses of at least 1 (try korvane-cli "
       "--help)\n"},
      {{"run", file, "--answers"},
       "korvane-cli: run: --answers needs a FILE (try korvane-cli --help)\n"},
      // An answers file that cannot be read stops the command before any program runs.
      {{"run", "--answers", "/no/such/answers.txt", file},
       "korvane-cli: run: answers file /no/such/answers.txt: no such file or folder\n"},
      {{"session", "--answers=/no/such/answers.txt", file, "execute"},
       "korvane-cli: session: answers file /no/such/answers.txt: no such file or folder\n"},
      {{"compare", "--answers", "/no/such/answers.txt", file, file},
       "korvane-cli: compare: answers file /no/such/answers.txt: no such file or folder\n"},
      {{"session", "--answers"},
       "korvane-cli: session: --answers needs a FILE (try korvane-cli --help)\n"},
      {{"run", "--fast", file},
       "korvane-cli: run: unknown option '--fast' (try korvane-cli --help)\n"},
      {{"run", "/no/such/prog.kvn"}, "korvane-cli: /no/such/prog.kvn: no such file or folder\n"},
      {{"session"}, "korvane-cli: session: no FILE given (try korvane-cli --help)\n"},
      {{"session", "--watch"}, "korvane-cli: session: no FILE given (try korvane-cli --help)\n"},
      {{"session", "--all", file},
       "korvane-cli: session: unknown option '--all' (try korvane-cli --help)\n"},
      // Steps are matched before anything runs, so nothing is written to standard output.
      {{"session", file, "execute", "Execute"},
       "korvane-cli: session: unknown step 'Execute' (try korvane-cli --help)\n"},
      {{"session", file, "answer"},
       "korvane-cli: session: unknown step 'answer' (try korvane-cli --help)\n"},
      {{"session", "/no/such/prog.kvn", "execute"},
       "korvane-cli: /no/such/prog.kvn: no such file or folder\n"},
      // A file step without its PATH is skipped: no chooser answer, no log line.
      {{"session", file, "save-log:"},
       "korvane-cli: session: a file step needs a PATH after its ':'; it was not carried out\n"},
      {{"session", file, "open:"},
       "korvane-cli: session: a file step needs a PATH after its ':'; it was not carried out\n"},
  };
  for (const Case& c : cases) {
    const CliResult result = RunCliWith(c.args);
    // The cases have no names, so the expected message is printed to tell which one failed.
    EXPECT_EQ(result.status, 2) << c.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
  }
}

// Each reason is one of the words the README lists, never a raw system text.
TEST(Cli, WhatCannotBeReadIsToldInTheWordsOfTheReasonList) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir =
      fs::temp_directory_path() / ("korvane-reasons-" + std::to_string(::getpid()));
  fs::create_directory(dir);
  // A socket gives a path that exists but is neither a regular file nor a folder.
  const std::string socket = (dir / "sock.kvn").string();
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // The zeros matter: string::copy adds no terminating null, and the copy below leaves at least
  // the last byte of sun_path untouched, so the path stays terminated.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socket.copy(address.sun_path, sizeof address.sun_path - 1);
  // bind is what creates the entry in the file system; nothing needs to listen on it. This is an
  // assertion because the socket cases below mean nothing without that entry.
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const std::string file = std::string(KORVANE_SOURCE_DIR) + "/examples/hello.kvn";
  // Uses a regular file as if it were a folder, so the lookup fails inside the path and not at a
  // missing last name.
  const std::string plain = file + "/answers.txt";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // The same socket is reported in two ways: as a program by its path alone, as an answers file
  // with the command and the words "answers file" before it.
  const Case cases[] = {
      {{"check", socket}, "korvane-cli: " + socket + ": it is not a regular file\n"},
      {{"run", "--answers", socket, file},
       "korvane-cli: run: answers file " + socket + ": it is not a regular file\n"},
      {{"run", "--answers", dir.string(), file},
       "korvane-cli: run: answers file " + dir.string() + ": it is a folder, not a file\n"},
      {{"session", "--answers", plain, file},
       "korvane-cli: session: answers file " + plain + ": a part of the path is not a folder\n"},
  };
  for (const Case& c : cases) {
    const CliResult result = RunCliWith(c.args);
    EXPECT_EQ(result.status, 2) << c.err;
    EXPECT_EQ(result.err, c.err);
  }
  ::close(fd);
  // Closing the descriptor leaves the socket's name in the folder, so it has to be removed here.
  fs::remove_all(dir);
}

TEST(Cli, HelpNamesEverySessionStep) {
  const CliResult help = RunCliWith({"--help"});
  // The blanks around a step are part of the match: "  save " is not satisfied by the entries for
  // save:PATH or save-log, so each form must have its own entry.
  for (const char* form :
       {"run [--watch] [--json] [--trace] [--max-presses N] [--answers FILE] FILE...",
        "session [--watch] [--program] [--json] [--answers FILE] FILE STEP...", "  execute ",
        "  stop ", "  check ", "  new-log ", "  answer:TEXT ", "  escape ", "  new-text ",
        "  open:PATH ", "  open ", "  save:PATH ", "  save ", "  save-log:PATH ", "  save-log "}) {
    EXPECT_NE(help.out.find(form), std::string::npos) << form;
  }
}

TEST(Cli, SessionWithoutStepsShowsTheProgramAsLoaded) {
  const CliResult result = RunCliWith(
      {"session", "--program", "--watch", std::string(KORVANE_SOURCE_DIR) + "/examples/hello.kvn"});
  EXPECT_EQ(result.status, 0);
  // Watch comes before Program although the options were given the other way round. Nothing stands
  // under Watch because no step has run the declaration of a, b and c.
  EXPECT_EQ(result.out,
            "== Watch\n== Program\nvar a,b,c;\nbegin\nreadln(a,b);\nc:=a+b;\nif\na>b\nthen\n"
            "c:=a-b\nelse\nc:=b-a;\nend.\n");
}

// The real executable with its answers piped into standard input.
TEST(Cli, EndToEndRunWithAnswersOnStandardInput) {
  // The doubled backslashes leave \n for printf to turn into line ends, so readln receives 3 for a
  // and 1 for b. The status is that of korvane-cli, the last command of the pipeline.
  const CliResult result =
      RunProcess("printf '3\\n1\\n' | " + std::string(KORVANE_CLI_PATH) + " run --watch " +
                 KORVANE_SOURCE_DIR + "/examples/hello.kvn 2>&1");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "MESSAGE: The program will be started on the line #00\n"
            "MESSAGE: InMemo has been blocked\n"
            "MESSAGE: The line #00 has been recognized: MST_VAR\n"
            "MESSAGE: Variable <a> has been declared\n"
            "MESSAGE: Variable <b> has been declared\n"
            "MESSAGE: Variable <c> has been declared\n"
            "MESSAGE: The line #01 has been recognized: MST_BEGIN\n"
            "MESSAGE: The line #02 has been recognized: OST_RDLN\n"
            "MESSAGE: Variable <a> has been inputed\n"
            "MESSAGE: Variable <b> has been inputed\n"
            "MESSAGE: The line #03 has been recognized: APP_PLUS\n"
            "MESSAGE: The line #04 has been recognized: OST_IF\n"
            "MESSAGE: Jump to THEN will be done\n"
            "MESSAGE: The line #07 has been recognized: APP_MINUS\n"
            "MESSAGE: The line #10 has been recognized: MST_END\n"
            "MESSAGE: The program has been stopped on the line #10 REASON: END_OF_PROGRAM\n"
            "MESSAGE: InMemo has been unblocked\n"
            "== Watch\n"
            "   a\t0000.0000.0000.0000.0000.0003.\n"
            "   b\t0000.0000.0000.0000.0000.0001.\n"
            "   c\t0000.0000.0000.0000.0000.0002.\n");
}

}  // namespace
}  // namespace korvane
