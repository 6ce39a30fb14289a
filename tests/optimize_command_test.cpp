// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli_run.h"
#include "tests/test_support.h"

namespace korvane {
namespace {

// A program file in a fresh temporary folder, removed at the end of the test.
class OptimizeCommand : public ::testing::Test {
 protected:
  // An empty path means no folder could be created; the fatal assertion here keeps the test body
  // from running without one.
  void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }

  std::string Write(const std::string& bytes) { return folder_.Write("prog.kvn", bytes); }

  TemporaryFolder folder_;
};

TEST_F(OptimizeCommand, TextOnStandardOutputLogOnStandardError) {
  const std::string path = Write("var a,b,c,d;\nbegin\nreadln(a,b);\nc:=a+b;\nd:=b+a;\nend.\n");
  const CliResult result = RunCliWith({"optimize", path});
  EXPECT_EQ(result.status, 0);
  // With the operands of + put in byte order, b+a equals a+b, so z, the last undeclared letter,
  // takes the sum once and both targets copy it. LF input comes out with CRLF line ends.
  EXPECT_EQ(result.out,
            "var a,b,c,d,z;\r\nbegin\r\nreadln(a,b);\r\nz:=a+b;\r\nc:=z;\r\nd:=z;\r\nend.\r\n");
  EXPECT_EQ(result.err, "MESSAGE: Program has been optimized\n");
}

TEST_F(OptimizeCommand, MergeErrorsGoToStandardErrorAndTheStatusStaysZero) {
  // All 26 letters are declared, so none is left to hold a+b, and the two equal lines form one
  // pair, which gives exactly one ERROR#30 line.
  const std::string path = Write(
      "var a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z;\nbegin\nc:=a+b;\nd:=a+b;\nend.");
  const CliResult result = RunCliWith({"optimize", path});
  EXPECT_EQ(result.status, 0);
  // The statements stay as they were, but the last line gains a CRLF that the input lacked.
  EXPECT_EQ(result.out,
            "var a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z;\r\nbegin\r\nc:=a+b;\r\n"
            "d:=a+b;\r\nend.\r\n");
  EXPECT_EQ(result.err,
            "ERROR#30: LINE#__ VARIABLE:_ DESCRIPTION:OPTIMIZATION_ERROR\n"
            "MESSAGE: Program has been optimized\n");
}

// A result with more lines than a program may have is not made: the text comes back as it was
// read, the log says why, and the status is 1, so that a script does not take it for done.
TEST_F(OptimizeCommand, AResultOverTheLineLimitGivesTheTextBackAndStatus1) {
  // The longest program, with one expression on two lines: its spare letter needs a line more.
  std::string text = "var a,b,c,d;\r\nbegin\r\nc:=a+b;\r\nd:=a+b;\r\n";
  for (int line = 4; line < 32766; ++line) text += "c:=1;\r\n";
  text += "end.\r\n";
  const CliResult result = RunCliWith({"optimize", Write(text)});
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.out == text) << "the text changed";
  EXPECT_EQ(result.err,
            "MESSAGE: The optimized text would have 32768 lines, more than the 32767 a program "
            "may have; it has not been optimized\n");
}

TEST_F(OptimizeCommand, UsageAndFileErrors) {
  const CliResult none = RunCliWith({"optimize"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "korvane-cli: optimize: no FILE given (try korvane-cli --help)\n");
  const std::string path = Write("var ;");
  // The file exists, so the refusal can only come from the number of arguments.
  const CliResult two = RunCliWith({"optimize", path, path});
  EXPECT_EQ(two.status, 2);
  EXPECT_EQ(two.out, "");
  EXPECT_EQ(two.err, "korvane-cli: optimize: one FILE only (try korvane-cli --help)\n");
  // The folder exists but this name was never written in it.
  const CliResult missing = RunCliWith({"optimize", (folder_ / "none.kvn")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "korvane-cli: " + (folder_ / "none.kvn") + ": no such file or folder\n");
  EXPECT_NE(RunCliWith({"--help"}).out.find("optimize FILE"), std::string::npos);
}

}  // namespace
}  // namespace korvane
