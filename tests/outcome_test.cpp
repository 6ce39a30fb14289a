// SPDX-License-Identifier: MIT
// What RunCommand says a command did: the status line, the run's line and next line, the
// error lines with the program line each leads to, the letters a press wrote, the Watch rows
// it wrote and marked, the file a file command took, and the commands that are the front
// end's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/commands.h"

namespace korvane {
namespace {

class OutcomeTest : public ::testing::Test {
 protected:
  OutcomeTest() : bench(window, files) { SetUpWatch(bench); }

  Outcome Run(CommandId command, std::string_view argument = {}) {
    return RunCommand(bench, command, argument);
  }

  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench;
};

// The status line and the lines a window marks, press by press, over a run that meets the
// start, plain lines, a jump to THEN, an else skip and a jump past the last line.
TEST_F(OutcomeTest, EachPressSaysWhereTheRunStands) {
  window.SetProgramText("var a;\nbegin\nif\n0=0\nthen\na:=1\nelse\na:=2;\nif\n0>1\nthen");
  struct Press {
    const char* status;
    int runLine;
    int nextLine;
    bool pastTheLastLine;
  };
  const Press presses[] = {
      {"Running: started, next 00", kNoLine, 0, false},
      {"Running: line 00 handled, next 01", 0, 1, false},
      {"Running: line 01 handled, next 02", 1, 2, false},
      // The if jumps to its THEN line: the line handled is the if's.
      {"Running: line 02 handled, next 05", 2, 5, false},
      // After the THEN assignment the else and its assignment are passed over.
      {"Running: line 05 handled, next 08", 5, 8, false},
      // The if jumps to ELSE, past the end of the text: further presses handle nothing.
      {"Past the last line: press Stop", 8, kNoLine, true},
      {"Past the last line: press Stop", kNoLine, kNoLine, true},
  };
  for (const Press& expected : presses) {
    const Outcome outcome = Run(CommandId::kExecute);
    SCOPED_TRACE(expected.status);
    ASSERT_TRUE(outcome.press);
    EXPECT_EQ(outcome.status, expected.status);
    EXPECT_EQ(outcome.runLine, expected.runLine);
    EXPECT_EQ(outcome.nextLine, expected.nextLine);
    EXPECT_EQ(outcome.press->nextLine, expected.nextLine);
    EXPECT_EQ(outcome.pastTheLastLine, expected.pastTheLastLine);
    EXPECT_TRUE(outcome.running);
    EXPECT_TRUE(outcome.reason.empty());
  }
  const Outcome stop = Run(CommandId::kStop);
  EXPECT_EQ(stop.status, "Idle");
  EXPECT_FALSE(stop.running);
  EXPECT_EQ(stop.runLine, kNoLine);
  EXPECT_EQ(stop.logLineEnd - stop.firstLogLine, 2);  // the stop line and the unblocking
  EXPECT_FALSE(stop.watchMarks);                      // the marks stay as they were

  // The next line lies past the text, the run's line does not: an else skip from line 1.
  window.SetProgramText("var a;\nbegin\nelse\na:=1;");
  for (int press = 0; press < 2; ++press) Run(CommandId::kExecute);
  const Outcome beforeTheSkip = Run(CommandId::kExecute);
  EXPECT_EQ(beforeTheSkip.status, "Running: line 01 handled, next past the last line");
  EXPECT_FALSE(beforeTheSkip.pastTheLastLine);
  EXPECT_EQ(beforeTheSkip.nextLine, kNoLine);
}

// An error line leads to the line it names, or for one that names none to the line most
// likely at fault; one that leads nowhere has no line. The check's errors replace the check's
// marks, a new run's replace the run's, a later press's join them.
TEST_F(OutcomeTest, ErrorLinesLeadToTheirProgramLines) {
  window.SetProgramText("var a;\nbegin\na:=1;");  // no end.: the last line is the likely one
  const Outcome check = Run(CommandId::kSyntaxCheck);
  EXPECT_EQ(check.marks, ErrorMarks::kReplaceCheck);
  ASSERT_EQ(check.errors.size(), 1U);
  const ErrorLineWritten& missingEnd = check.errors[0];
  EXPECT_EQ(missingEnd.text, "ERROR#06: LINE#__ VARIABLE:_ DESCRIPTION:END_EXPECTED");
  EXPECT_EQ(window.GetLogLine(missingEnd.logLine), missingEnd.text);
  EXPECT_EQ(missingEnd.code, 6);
  EXPECT_EQ(missingEnd.programLine, 2);
  EXPECT_TRUE(missingEnd.likely);
  EXPECT_FALSE(missingEnd.explanation.empty());
  // The same line chosen in the log later leads to the same place.
  const std::optional<ErrorLineWritten> chosen = ErrorLineAt(bench, missingEnd.logLine);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->programLine, 2);
  EXPECT_FALSE(ErrorLineAt(bench, 0));  // a message is no error line
  EXPECT_FALSE(ErrorLineAt(bench, window.GetLogLineCount()));

  window.SetProgramText("var a;\nbegin\na:=33333333333333333333;\na:=a+1;\nend.");
  const Outcome start = Run(CommandId::kExecute);
  EXPECT_EQ(start.marks, ErrorMarks::kReplaceRun);
  EXPECT_TRUE(start.errors.empty());
  for (int press = 0; press < 3; ++press) Run(CommandId::kExecute);
  const Outcome overflow = Run(CommandId::kExecute);
  EXPECT_EQ(overflow.marks, ErrorMarks::kAddToRun);
  ASSERT_EQ(overflow.errors.size(), 1U);
  EXPECT_EQ(overflow.errors[0].programLine, 3);
  EXPECT_FALSE(overflow.errors[0].likely);
  EXPECT_EQ(overflow.errors[0].logLine, overflow.logLineEnd - 1);
  // Step Back takes away the marks of the lines it removes from the log.
  const Outcome back = Run(CommandId::kStepBack);
  EXPECT_EQ(back.marks, ErrorMarks::kTrimRun);
  EXPECT_EQ(back.logLineEnd, overflow.firstLogLine);
  EXPECT_TRUE(back.logCut);

  // An optimization that fails (no letter is left for a+b) names no line and has none likely.
  Run(CommandId::kStop);
  window.SetProgramText(
      "var a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z;\nbegin\na:=b+c;\nd:=b+c;\nend.");
  const Outcome optimize = Run(CommandId::kOptimize);
  ASSERT_FALSE(optimize.errors.empty());
  EXPECT_EQ(optimize.errors.back().code, 30);
  EXPECT_EQ(optimize.errors.back().programLine, kNoLine);
  EXPECT_EQ(optimize.marks, ErrorMarks::kKept);
}

// A press names each letter it wrote with its value before and after, the Watch rows it wrote
// with their texts and decimals, and the rows it marked; a screen reader hears the values.
TEST_F(OutcomeTest, APressNamesTheLettersAndRowsItChanged) {
  window.SetProgramText("var a,b;\nbegin\nb:=11;\na:=0-b;\nend.");
  Run(CommandId::kExecute);
  const Outcome declared = Run(CommandId::kExecute);
  ASSERT_TRUE(declared.press);
  ASSERT_EQ(declared.press->letters.size(), 2U);
  EXPECT_EQ(declared.press->letters[0].letter, 'a');
  EXPECT_FALSE(declared.press->letters[0].declaredBefore);
  EXPECT_EQ(declared.markedRows, (std::vector<int>{1, 2}));
  EXPECT_EQ(declared.spokenStatus, "Running: line 00 handled, next 01; changed: a = 0, b = 0");
  ASSERT_EQ(declared.watchRows.size(), 2U);
  EXPECT_EQ(declared.watchRows[1].row, 2);
  EXPECT_EQ(declared.watchRows[1].name, "   b");
  EXPECT_EQ(declared.watchRows[1].value, "0000.0000.0000.0000.0000.0000.");
  EXPECT_EQ(declared.watchRows[1].decimal, "0");

  EXPECT_TRUE(Run(CommandId::kExecute).watchRows.empty());  // begin writes no row
  Run(CommandId::kExecute);                                 // b:=11
  const Outcome negated = Run(CommandId::kExecute);         // a:=0-b
  ASSERT_EQ(negated.press->letters.size(), 1U);
  const LetterWrite& a = negated.press->letters[0];
  EXPECT_EQ(a.letter, 'a');
  EXPECT_TRUE(a.declaredBefore);
  EXPECT_EQ(FormatQuaternary(a.before), "0000.0000.0000.0000.0000.0000.");
  EXPECT_EQ(FormatQuaternary(a.after), "3333.0000.0000.0000.0000.0011.");
  EXPECT_EQ(negated.watchMarks, 0b10U);
  EXPECT_EQ(negated.markedRows, (std::vector<int>{1}));
  ASSERT_EQ(negated.watchRows.size(), 1U);
  EXPECT_EQ(negated.watchRows[0].decimal, "-5");
  EXPECT_EQ(negated.spokenStatus, "Running: line 03 handled, next 04; changed: a = -5");
}

// The answers given with a press are taken by its questions in turn, each as if typed and
// confirmed; once they are used up the input dialog opens; an empty line is an empty answer.
TEST_F(OutcomeTest, APressTakesTheAnswersItIsGiven) {
  window.SetProgramText("var a,b,c;\nbegin\nreadln(a,b);\nreadln(c,a);\nend.");
  for (int press = 0; press < 3; ++press) Run(CommandId::kExecute);
  const Outcome both = Run(CommandId::kExecute, "3\n12\nleft over\n");
  ASSERT_TRUE(both.press);
  ASSERT_EQ(both.press->letters.size(), 2U);
  EXPECT_EQ(FormatQuaternary(both.press->letters[0].after), "0000.0000.0000.0000.0000.0003.");
  EXPECT_EQ(FormatQuaternary(both.press->letters[1].after), "0000.0000.0000.0000.0000.0012.");
  EXPECT_TRUE(window.InputOpenings().empty());
  window.QueueInputAnswer("2");  // for a, the question after the one empty answer given
  const Outcome oneEmpty = Run(CommandId::kExecute, "\n");
  EXPECT_EQ(window.GetLogLine(oneEmpty.firstLogLine + 1),
            "ERROR#29: LINE#03 VARIABLE:c DESCRIPTION:WRONG_INPUT");
  ASSERT_EQ(window.InputOpenings().size(), 1U);
  EXPECT_EQ(window.InputOpenings()[0].prompt, "Input variable <a> :");
  EXPECT_EQ(window.InputOpenings()[0].shownAnswer, "");  // the empty answer is held
  EXPECT_EQ(window.WatchCell(1, 1), "0000.0000.0000.0000.0000.0002.");
}

// A file command with the path given opens no chooser; the outcome names the file it took.
// Exit and About are the front end's: the core does nothing and says so.
TEST_F(OutcomeTest, FileCommandsNameTheirFileAndTheFrontEndsCommandsAreNotCarriedOut) {
  files.files["/p/prog.kvn"] = "var a;\r\nbegin\r\nend.\r\n";
  const Outcome open = Run(CommandId::kOpenText, "/p/prog.kvn");
  ASSERT_TRUE(open.file);
  EXPECT_EQ(open.file->kind, FileOutcome::Kind::kDone);
  EXPECT_EQ(open.file->path, "/p/prog.kvn");
  EXPECT_EQ(window.ProgramLines(), (std::vector<std::string>{"var a;", "begin", "end."}));
  const Outcome save = Run(CommandId::kSaveText, "/p/copy");
  EXPECT_EQ(save.file->path, "/p/copy.kvn");  // the extension rule holds for a given path too
  EXPECT_EQ(files.files["/p/copy.kvn"], files.files["/p/prog.kvn"]);
  const Outcome missing = Run(CommandId::kOpenText, "/p/none.kvn");
  EXPECT_EQ(missing.file->kind, FileOutcome::Kind::kFailed);
  EXPECT_EQ(missing.logLineEnd - missing.firstLogLine, 1);  // its failure line
  EXPECT_TRUE(window.ChooserOpenings().empty());
  window.QueueChooserAnswer(std::nullopt);
  EXPECT_EQ(Run(CommandId::kSaveLog).file->kind, FileOutcome::Kind::kCancelled);
  EXPECT_EQ(window.ChooserOpenings().size(), 1U);

  const int logLines = window.GetLogLineCount();
  for (const CommandId command : {CommandId::kExit, CommandId::kAbout}) {
    const Outcome outcome = Run(command);
    EXPECT_FALSE(outcome.carriedOut);
    EXPECT_EQ(outcome.status, "Idle");
  }
  EXPECT_EQ(window.GetLogLineCount(), logLines);
  EXPECT_TRUE(Run(CommandId::kNewLog).logCut);
}

}  // namespace
}  // namespace korvane
