// SPDX-License-Identifier: MIT
#include "interpreter/executor.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "interpreter/run_state.h"
#include "language/line_classifier.h"
#include "language/quaternary_number.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/commands.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

// The headless window, with every read of a program line outside the text reported as a
// test failure: no press may read a line that is not there.
class GuardedWindow final : public WindowOperations {
 public:
  int GetProgramLineCount() const override { return inner.GetProgramLineCount(); }
  std::string_view GetProgramLineView(int index, std::string& buffer) const override {
    if (index < 0 || index >= inner.GetProgramLineCount()) {
      ADD_FAILURE() << "read of line " << index << " outside a text of "
                    << inner.GetProgramLineCount() << " lines";
    }
    return inner.GetProgramLineView(index, buffer);
  }
  std::uint32_t GetProgramRevision() const override { return inner.GetProgramRevision(); }
  void SetProgramText(std::string_view text) override { inner.SetProgramText(text); }
  void SetInMemoBlocked(bool blocked) override { inner.SetInMemoBlocked(blocked); }
  void AppendLog(std::string_view text) override { inner.AppendLog(text); }
  void ClearLog() override { inner.ClearLog(); }
  void TruncateLog(int lineCount) override { inner.TruncateLog(lineCount); }
  int GetLogLineCount() const override { return inner.GetLogLineCount(); }
  std::string GetLogLine(int index) const override { return inner.GetLogLine(index); }
  void SetWatchColumnWidth(std::int32_t column, std::int32_t twips) override {
    inner.SetWatchColumnWidth(column, twips);
  }
  void SetWatchCell(std::int32_t row, std::int32_t column, std::string_view text) override {
    inner.SetWatchCell(row, column, text);
  }
  std::optional<std::string> ChooseFile(std::string_view title, std::string_view description,
                                        std::string_view pattern) override {
    return inner.ChooseFile(title, description, pattern);
  }
  bool ShowVarInputDialog(std::string_view prompt, std::string& answer) override {
    return inner.ShowVarInputDialog(prompt, answer);
  }

  // Public so that tests can queue answers and look at the log, the Watch cells and the blocked
  // flag directly, without widening the interface the executor sees.
  HeadlessWindow inner;
};

class Executor : public ::testing::Test {
 protected:
  Executor() : bench(window, files) { SetUpWatch(bench); }

  // Replaces the text only. A run that is still active stays active, so a test that loads a second
  // program must end the first run before its next press can count as a start.
  void Load(const std::string& text) { window.SetProgramText(text); }

  // One press of Execute; the log lines it appended.
  Lines Press() {
    const std::size_t before = window.inner.LogLines().size();
    RunCommand(bench, CommandId::kExecute);
    const Lines& log = window.inner.LogLines();
    return Lines(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
  }

  Lines PressStop() {
    const std::size_t before = window.inner.LogLines().size();
    RunCommand(bench, CommandId::kStop);
    const Lines& log = window.inner.LogLines();
    return Lines(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
  }

  // Column 0 holds the name and column 1 the value. Declared letters fill the rows from 1 without
  // gaps, so a lone c stands in row 1, not in row 3.
  std::string Cell(int row, int column) const { return window.inner.WatchCell(row, column); }
  int Line() const { return bench.run.currentLine; }

  // The order of these members matters: bench is constructed from window and files, so both must
  // be declared before it.
  GuardedWindow window;
  MemoryFiles files;
  Workbench bench;
};

// What a start press writes. It handles no program line, so a run always needs one press more than
// the lines it visits.
const Lines kStarted = {"MESSAGE: The program will be started on the line #00",
                        "MESSAGE: InMemo has been blocked"};

// By index: 0 var, 1 begin, 2 readln, 3 if, 4 the condition, 5 then, 6 its assignment, 7 else, 8
// its assignment, 9 end.
constexpr const char* kTenLines =
    "var a,b;\nbegin\nreadln(a);\nif\na>b\nthen\nb:=a;\nelse\nb:=1;\nend.";

struct PressStep {
  int line;   // currentLine after the press
  Lines log;  // what the press appended
};

// With the answer 2 and b still 0, a>b holds, so the if at 3 moves the run to 3+2=5, the "then"
// line. The next press handles 6, and the one after it passes over 7 and 8 and handles 9.
TEST_F(Executor, TheTenLineRunPressByPress) {
  Load(kTenLines);
  window.inner.QueueInputAnswer("2");
  const PressStep steps[] = {
      {-1, kStarted},
      {0,
       {"MESSAGE: The line #00 has been recognized: MST_VAR",
        "MESSAGE: Variable <a> has been declared", "MESSAGE: Variable <b> has been declared"}},
      {1, {"MESSAGE: The line #01 has been recognized: MST_BEGIN"}},
      {2,
       {"MESSAGE: The line #02 has been recognized: OST_RDLN",
        "MESSAGE: Variable <a> has been inputed"}},
      {5,
       {"MESSAGE: The line #03 has been recognized: OST_IF", "MESSAGE: Jump to THEN will be done"}},
      {6, {"MESSAGE: The line #06 has been recognized: APP_CONST"}},
      {-2,
       {"MESSAGE: The line #09 has been recognized: MST_END",
        "MESSAGE: The program has been stopped on the line #09 REASON: END_OF_PROGRAM",
        "MESSAGE: InMemo has been unblocked"}},
  };
  // The trace adds the press number, counted from 1, to any failure inside the loop.
  for (std::size_t press = 0; press < std::size(steps); ++press) {
    SCOPED_TRACE("press " + std::to_string(press + 1));
    EXPECT_EQ(Press(), steps[press].log);
    EXPECT_EQ(Line(), steps[press].line);
    // InMemo stays blocked from the start press until the press that ends the run, here the
    // seventh.
    EXPECT_EQ(window.inner.IsInMemoBlocked(), press + 1 < std::size(steps));
  }
  // The name is padded with three spaces, and the value is shown as six groups of four base-4
  // digits. Row 3 stays empty because only two letters are declared.
  EXPECT_EQ(Cell(1, 0), "   a");
  EXPECT_EQ(Cell(1, 1), "0000.0000.0000.0000.0000.0002.");
  EXPECT_EQ(Cell(2, 0), "   b");
  EXPECT_EQ(Cell(2, 1), "0000.0000.0000.0000.0000.0002.");
  EXPECT_EQ(Cell(3, 0), "");
}

// With the answer 0, 0>0 fails and the if at 3 moves the run to 3+4=7, the "else" line itself. The
// next press therefore starts at 8 and does not meet the "else", which would make it skip the
// assignment.
TEST_F(Executor, TheTenLineRunTakingTheElseBranch) {
  Load(kTenLines);
  window.inner.QueueInputAnswer("0");
  for (int press = 0; press < 4; ++press) Press();
  EXPECT_EQ(Press(), (Lines{"MESSAGE: The line #03 has been recognized: OST_IF",
                            "MESSAGE: Jump to ELSE will be done"}));
  EXPECT_EQ(Line(), 7);
  EXPECT_EQ(Press(), Lines{"MESSAGE: The line #08 has been recognized: APP_CONST"});
  EXPECT_EQ(Line(), 8);
  EXPECT_EQ(Press().front(), "MESSAGE: The line #09 has been recognized: MST_END");
  EXPECT_FALSE(IsRunning(bench.run));
  EXPECT_EQ(Cell(2, 1), "0000.0000.0000.0000.0000.0001.");
}

TEST_F(Executor, AnElseSkipPastTheLastLineReadsAndAnnouncesNothing) {
  Load("var a;\nbegin\nelse\na:=1;");
  for (int press = 0; press < 3; ++press) Press();
  // A letter set behind the run's back shows after the press: the press still refreshes.
  SetVariable(bench.variables, 'b', ParseQuaternary("3"), 0, 0);
  // The "else" at 2 and its assignment at 3 are skipped, which puts the run at 4, one past the
  // last line. There is no line to recognize, so the log stays as it was.
  EXPECT_EQ(Press(), Lines{});
  EXPECT_EQ(Line(), 4);
  EXPECT_TRUE(IsRunning(bench.run));
  EXPECT_EQ(Cell(2, 0), "   b");
  EXPECT_EQ(Cell(2, 1), "0000.0000.0000.0000.0000.0003.");
  // From the very last line the skip lands two past it.
  Load("var a;\nbegin\nelse");
  // The first run is still active at 4; without this stop the next press would continue it instead
  // of starting the new text.
  PressStop();
  for (int press = 0; press < 3; ++press) Press();
  EXPECT_EQ(Press(), Lines{});
  EXPECT_EQ(Line(), 4);
  EXPECT_TRUE(IsRunning(bench.run));
}

// What one press gives: the lines it appends, the run's line after it and whether the run goes
// on (the editor blocked).
struct PressExpected {
  Lines log;
  int line;
  bool running;
};

// A run over `text` after `before` presses (their log unchecked), then `presses` one by one;
// with `stop`, a Stop after them writes those lines; with `valueOfRow1`, Watch row 1 shows it.
struct LineCase {
  const char* name;
  const char* text;
  int before;
  std::vector<PressExpected> presses;
  std::optional<Lines> stop = std::nullopt;
  const char* valueOfRow1 = nullptr;
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.name;
}

std::string LineCaseName(const ::testing::TestParamInfo<LineCase>& info) {
  return info.param.name;
}

// The two lines that end a run on line `number`.
Lines EndOfProgram(const std::string& number) {
  return {
      "MESSAGE: The program has been stopped on the line #" + number + " REASON: END_OF_PROGRAM",
      "MESSAGE: InMemo has been unblocked"};
}

// `first` followed by `rest`.
Lines Then(Lines first, const Lines& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

const LineCase kLineCases[] = {
    // The "else" at 6 and the ELSE assignment at 7 are passed over; line 8 is handled.
    {"ThenBranchMeetsTheElseLineAndSkipsItsAssignment",
     "var a;\nbegin\nif\n0=0\nthen\na:=1;\nelse\na:=2;\na:=a+1;\nend.",
     5,
     {{{"MESSAGE: The line #08 has been recognized: APP_PLUS"}, 8, true}},
     std::nullopt,
     "0000.0000.0000.0000.0000.0002."},
    {"OneLineTextEndsOnItsFirstLine",
     "end.",
     0,
     {{kStarted, -1, true},
      {Then({"MESSAGE: The line #00 has been recognized: MST_END"}, EndOfProgram("00")), -2,
       false}}},
    // A text ending in a line break ends after its empty last line.
    {"FinalLineBreakEndsAfterTheEmptyLastLine",
     "var a;\nbegin\nend.\n",
     3,
     {{{"MESSAGE: The line #02 has been recognized: MST_END"}, 2, true},
      {Then({"MESSAGE: The line #03 has been recognized: UNKNOWN_STRING"}, EndOfProgram("03")), -2,
       false}}},
    {"LineNumbersHaveTwoDigitsAtLeast",
     "begin\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\nend.",
     10,
     {{{"MESSAGE: The line #09 has been recognized: UNKNOWN_STRING"}, 9, true},
      {{"MESSAGE: The line #10 has been recognized: UNKNOWN_STRING"}, 10, true},
      {Then({"MESSAGE: The line #11 has been recognized: MST_END"}, EndOfProgram("11")), -2,
       false}}},
    {"ThenJumpOntoTheLastLineEndsTheRunInTheSamePress",
     "var a;\nbegin\nif\na=0\nthen",
     3,
     {{Then({"MESSAGE: The line #02 has been recognized: OST_IF",
             "MESSAGE: Jump to THEN will be done"},
            EndOfProgram("04")),
       -2, false}}},
    // A jump past the last line leaves the run active, handling nothing, until Stop.
    {"JumpPastTheLastLineLeavesTheRunActiveUntilStop",
     "var a;\nbegin\nif\na>1\nthen",
     3,
     {{{"MESSAGE: The line #02 has been recognized: OST_IF", "MESSAGE: Jump to ELSE will be done"},
       6,
       true},
      {{}, 7, true},
      {{}, 8, true}},
     Lines{"MESSAGE: The program has been stopped on the line #08 REASON: USER'S_INTERRUPTION",
           "MESSAGE: InMemo has been unblocked"}},
    {"IfOnTheLastLineHasNoConditionToRead",
     "var a;\nbegin\nif;",
     3,
     {{Then({"MESSAGE: The line #02 has been recognized: OST_IF"}, EndOfProgram("02")), -2,
       false}}},
    {"IfWithoutAConditionMovesOnByOneLine",
     "var a;\nbegin\nif\nbegin\nx y\nend.",
     3,
     {{{"MESSAGE: The line #02 has been recognized: OST_IF"}, 2, true},
      {{"MESSAGE: The line #03 has been recognized: MST_BEGIN"}, 3, true},
      {{"MESSAGE: The line #04 has been recognized: UNKNOWN_STRING"}, 4, true}}},
};

class ExecutorLines : public Executor, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ExecutorLines, EachPressLogsMovesAndEndsAsItsLinesSay) {
  const LineCase& c = GetParam();
  Load(c.text);
  for (int press = 0; press < c.before; ++press) Press();
  for (std::size_t press = 0; press < c.presses.size(); ++press) {
    SCOPED_TRACE("press " + std::to_string(c.before + static_cast<int>(press) + 1));
    const PressExpected& expected = c.presses[press];
    EXPECT_EQ(Press(), expected.log);
    EXPECT_EQ(Line(), expected.line);
    EXPECT_EQ(IsRunning(bench.run), expected.running);
    EXPECT_EQ(window.inner.IsInMemoBlocked(), expected.running);
  }
  if (c.valueOfRow1 != nullptr) {
    EXPECT_EQ(Cell(1, 1), c.valueOfRow1);
  }
  if (c.stop) {
    EXPECT_EQ(PressStop(), *c.stop);
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, ExecutorLines, ::testing::ValuesIn(kLineCases), LineCaseName);

// The diagnostics count every error line written, so no reader of the log needs to look.
TEST_F(Executor, ErrorsDoNotStopTheRunAndAreCounted) {
  // The constant is stored without an error, but adding 1 to it overflows and leaves a at 0. No
  // answer is queued for the readln, which gives the second error. Both times the next press goes
  // on with the following line.
  Load("var a;\nbegin\na:=33333333333333333333;\na:=a+1;\nreadln(a);\nend.");
  for (int press = 0; press < 4; ++press) Press();
  EXPECT_EQ(bench.diagnostics.errorLinesWritten, 0);
  EXPECT_EQ(Press(), (Lines{"MESSAGE: The line #03 has been recognized: APP_PLUS",
                            "ERROR#27: LINE#03 VARIABLE:a DESCRIPTION:PLUS_OVERFLOW"}));
  EXPECT_EQ(Cell(1, 1), "0000.0000.0000.0000.0000.0000.");
  EXPECT_EQ(Press(), (Lines{"MESSAGE: The line #04 has been recognized: OST_RDLN",
                            "ERROR#29: LINE#04 VARIABLE:a DESCRIPTION:WRONG_INPUT"}));
  EXPECT_EQ(Press().back(), "MESSAGE: InMemo has been unblocked");
  EXPECT_EQ(bench.diagnostics.errorLinesWritten, 2);
}

TEST_F(Executor, StopTwiceWritesTheStopLinesOnce) {
  Load(kTenLines);
  EXPECT_EQ(PressStop(), Lines{});  // idle: nothing
  for (int press = 0; press < 3; ++press) Press();
  EXPECT_EQ(PressStop(), (Lines{"MESSAGE: The program has been stopped on the line #01 REASON: "
                                "USER'S_INTERRUPTION",
                                "MESSAGE: InMemo has been unblocked"}));
  EXPECT_EQ(PressStop(), Lines{});
  EXPECT_FALSE(window.inner.IsInMemoBlocked());
}

// At -1 no line has been handled yet, so the message uses "before" and the line that would have
// come next, -1+1=0.
TEST_F(Executor, AStopBeforeTheFirstLineNamesTheLineTheRunStoodBefore) {
  Load(kTenLines);
  Press();
  EXPECT_EQ(PressStop(), (Lines{"MESSAGE: The program has been stopped before the line #00 "
                                "REASON: USER'S_INTERRUPTION",
                                "MESSAGE: InMemo has been unblocked"}));
  EXPECT_EQ(Line(), -2);
}

TEST_F(Executor, ARunAfterTheEndStartsAfresh) {
  Load("var a;\nbegin\na:=1;\nend.");
  for (int press = 0; press < 5; ++press) Press();
  ASSERT_FALSE(IsRunning(bench.run));
  EXPECT_EQ(Cell(1, 0), "   a");  // the Watch keeps the last run's rows after the stop
  Load("begin\nend.");
  // A press on an idle run is a start: it takes the line count of the new text and clears the
  // variables of the previous run along with the Watch.
  EXPECT_EQ(Press(), kStarted);
  EXPECT_EQ(bench.run.lineCount, 2);
  EXPECT_EQ(bench.variables.declared[LetterIndex('a')], 0);
  EXPECT_EQ(Cell(1, 0), "");  // the start press empties the Watch
  EXPECT_EQ(Cell(1, 1), "");
  Press();
  EXPECT_EQ(Press().back(), "MESSAGE: InMemo has been unblocked");
}

// A text of n line breaks has n+1 lines, so 32767 and 32766 breaks fall on either side of the
// limit. A refused start leaves the run idle, InMemo unblocked and the variables untouched.
TEST_F(Executor, ATextTooLongForARunIsNotStarted) {
  SetVariable(bench.variables, 'c', {0, 0, 0, 0, 0, 3}, 0, 0);  // left from an earlier run
  Load(std::string(32767, '\n'));                               // 32768 lines
  EXPECT_EQ(Press(), Lines{"MESSAGE: The text has 32768 lines, more than the 32767 a program "
                           "may have; it has not been started"});
  EXPECT_EQ(Line(), -2);
  EXPECT_FALSE(window.inner.IsInMemoBlocked());
  EXPECT_EQ(Cell(1, 0), "   c");  // the refresh ran, over the table as it was
  EXPECT_EQ(PressStop(), Lines{});

  Load(std::string(32766, '\n'));  // 32767 lines: the most a program may have
  EXPECT_EQ(Press(), kStarted);
  EXPECT_EQ(bench.run.lineCount, 32767);
}

TEST_F(Executor, TheLineIndexNeverWrapsRound) {
  // A text of 32767 lines whose last if-block jumps past the largest index a run can hold.
  std::string text(32765, '\n');
  text += "if\n0>1";  // "if" at 32765, its condition at 32766, the last line
  Load(text);
  Press();
  // Set directly to avoid tens of thousands of presses. The press before it is still needed, since
  // it starts the run and records the line count.
  bench.run.currentLine = 32764;  // the next press handles the "if"
  EXPECT_EQ(Press(), (Lines{"MESSAGE: The line #32765 has been recognized: OST_IF",
                            "MESSAGE: Jump to ELSE will be done"}));
  // The jump would go to 32765+4=32769, but the index is held at 32767. The next press leaves it
  // there too instead of adding one, and the run stays active until Stop.
  EXPECT_EQ(Line(), 32767);
  EXPECT_TRUE(IsRunning(bench.run));
  EXPECT_EQ(Press(), Lines{});
  EXPECT_EQ(Line(), 32767);
  EXPECT_EQ(PressStop().front(),
            "MESSAGE: The program has been stopped on the line #32767 REASON: USER'S_INTERRUPTION");
}

TEST_F(Executor, ARunMovesOnlyByItsOwnPresses) {
  // Syntax Check and New Log during a run leave it going.
  Load(kTenLines);
  Press();
  Press();
  RunCommand(bench, CommandId::kSyntaxCheck);
  RunCommand(bench, CommandId::kNewLog);
  EXPECT_EQ(Line(), 0);
  EXPECT_EQ(Press(), Lines{"MESSAGE: The line #01 has been recognized: MST_BEGIN"});
}

}  // namespace
}  // namespace korvane
