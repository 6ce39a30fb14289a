#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "tests/cli_run.h"

namespace korvane {
namespace {

TEST(Cli, UsageErrors) {
  const CliResult none = RunCliWith({});
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("Usage: korvane-cli"), std::string::npos);
  const CliResult unknown = RunCliWith({"frobnicate"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "korvane-cli: unknown command 'frobnicate' (try korvane-cli --help)\n");
  EXPECT_EQ(RunCliWith({"check"}).status, 2);
}

TEST(Cli, HelpAndVersion) {
  const CliResult help = RunCliWith({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("check FILE..."), std::string::npos);
  const CliResult version = RunCliWith({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("korvane-cli ", 0), 0U);
}

TEST(Cli, UnreadableFileIsReportedOnStandardError) {
  const CliResult missing = RunCliWith({"check", "/no/such/dir/prog.kvn"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "korvane-cli: /no/such/dir/prog.kvn: no such file or folder\n");
}

// The shipped examples through the real executable: a process, its output and its status.
TEST(Cli, EndToEndOnTheShippedExamples) {
  const std::string command = std::string(KORVANE_CLI_PATH) + " check " + KORVANE_SOURCE_DIR +
                              "/examples/hello.kvn 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 4096> buffer{};
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    output.append(buffer.data(), got);
  }
  const int status = ::pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(output,
            "MESSAGE: First stage of checking...\n"
            "MESSAGE: First stage of checking - SUCCESS\n"
            "MESSAGE: Second stage of checking...\n"
            "MESSAGE: Second stage of checking - SUCCESS\n"
            "MESSAGE: Third stage of checking...\n"
            "MESSAGE: Third stage of checking - SUCCESS\n"
            "MESSAGE: Fourth stage of checking...\n"
            "MESSAGE: Fourth stage of checking - SUCCESS\n");
}

}  // namespace
}  // namespace korvane
