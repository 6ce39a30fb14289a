// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/syntax_check.h"
#include "interpreter/run_state.h"
#include "language/limits.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/workbench.h"

namespace korvane {
namespace {

// Runs the syntax checker on whole programs held in a headless window, then compares the verdict
// it returns with the lines it leaves in the log. Each test builds its own window, files and
// workbench, so neither log nor run state carries over. Within a test the log keeps growing until
// it is cleared, so the expected line counts depend on what was checked before.
constexpr const char* kPassing =
    "var a,b;\nbegin\nreadln(a);\nif\na>b\nthen\nb:=a+1\nelse\nb:=a-1;\nend.";

TEST(SyntaxCheck, RunningTwiceWritesTheSameLinesTwice) {
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  window.SetProgramText("var a,b\nbegin\nb:=c;\nend.");
  SyntaxCheck(bench);
  const std::vector<std::string> first = window.LogLines();
  SyntaxCheck(bench);
  // A fatal check, because the comparison below starts first.size() lines into the log and reads
  // that many again; a shorter log would be read past its end.
  ASSERT_EQ(window.LogLines().size(), 2 * first.size());
  EXPECT_TRUE(std::equal(first.begin(), first.end(),
                         window.LogLines().begin() + static_cast<long>(first.size())));
}

TEST(SyntaxCheck, VerdictNamesTheFailedStage) {
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  window.SetProgramText(kPassing);
  EXPECT_EQ(SyntaxCheck(bench).outcome, CheckVerdict::Outcome::kPassed);
  EXPECT_EQ(window.GetLogLineCount(), 8);
  struct Case {
    const char* program;
    int stage;
    const char* failure;  // the stage's failure line, the last but one of the log
  };
  const Case cases[] = {
      {"begin\nend.", 1, "MESSAGE: First stage of checking - FAILURE"},  // no declaration
      {"var a;\nbegin\nif\nend.", 2, "MESSAGE: Second stage of checking - FAILURE"},    // if open
      {"var a;\nbegin\nxyz\nend.", 3, "MESSAGE: Third stage of checking - FAILURE"},    // no form
      {"var a;\nbegin\na:=1\nend.", 4, "MESSAGE: Fourth stage of checking - FAILURE"},  // no ;
  };
  for (const Case& c : cases) {
    // Drops the lines of the check before, which could otherwise satisfy the size check below in
    // place of this program's own.
    window.ClearLog();
    window.SetProgramText(c.program);
    const CheckVerdict verdict = SyntaxCheck(bench);
    EXPECT_EQ(verdict.outcome, CheckVerdict::Outcome::kFailed) << c.program;
    EXPECT_EQ(verdict.failedStage, c.stage) << c.program;
    const std::vector<std::string> log = window.LogLines();
    // With fewer than two lines the unsigned log.size() - 2 would wrap round to a huge index.
    ASSERT_GE(log.size(), 2U) << c.program;
    EXPECT_EQ(log[log.size() - 2], c.failure) << c.program;
    EXPECT_EQ(log.back(), "MESSAGE: Checking has been stopped") << c.program;
  }
}

TEST(SyntaxCheck, LeavesAnActiveRunAlone) {
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  window.SetProgramText(kPassing);
  bench.run.currentLine = -1;
  StartProgram(bench);
  // Copied after the start, so a difference below can come only from the check.
  const RunState before = bench.run;
  window.ClearLog();
  SyntaxCheck(bench);
  EXPECT_EQ(bench.run.currentLine, before.currentLine);
  EXPECT_EQ(bench.run.lineCount, before.lineCount);
  EXPECT_TRUE(window.IsInMemoBlocked());
  // As many lines as a passing check writes with no run active: the run does not shorten the
  // check.
  EXPECT_EQ(window.GetLogLineCount(), 8);
}

TEST(SyntaxCheck, RefusesATextBeyondTheLineLimit) {
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  std::string text = "var a;\nbegin\n";
  // Two lines before the loop, 32767 in it and the closing end. make 32770, the count the message
  // must give.
  for (int i = 0; i < kMaxProgramLines; ++i) text += "a:=1;\n";
  text += "end.";
  window.SetProgramText(text);
  ASSERT_GT(window.GetProgramLineCount(), kMaxProgramLines);
  const CheckVerdict verdict = SyntaxCheck(bench);
  EXPECT_EQ(verdict.outcome, CheckVerdict::Outcome::kRefused);
  // The refusal is the whole log: no stage writes a line.
  ASSERT_EQ(window.GetLogLineCount(), 1);
  EXPECT_EQ(window.GetLogLine(0),
            "MESSAGE: The text has 32770 lines, more than the 32767 a program may have; it has "
            "not been checked");
}

TEST(SyntaxCheck, AcceptsTheLargestText) {
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  std::string text = "var a;\nbegin\n";
  // The 3 leaves room for the two opening lines and end., so 2 + 32764 + 1 gives exactly 32767,
  // the largest count accepted.
  for (int i = 0; i < kMaxProgramLines - 3; ++i) text += "a:=1;\n";
  text += "end.";
  window.SetProgramText(text);
  ASSERT_EQ(window.GetProgramLineCount(), kMaxProgramLines);
  EXPECT_EQ(SyntaxCheck(bench).outcome, CheckVerdict::Outcome::kPassed);
}

}  // namespace
}  // namespace korvane
