// SPDX-License-Identifier: MIT
// The window operations as the core relies on them, one suite for every window: a window's
// test instantiates it with an adapter type that gives
//   WindowOperations& Operations();  bool IsBlocked() const;
//   std::string WatchCell(int row, int column) const;
//   void Edit(std::string_view text);  // the user makes the editor hold `text`
//   void Undo();                       // the user undoes the latest edit
// Every window must give the core the same answers.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "language/line_classifier.h"
#include "tests/test_support.h"
#include "window/program_reader.h"
#include "window/watch_table.h"
#include "window/window_operations.h"
#include "window/workbench.h"
#include "workbench/commands.h"

namespace korvane {

template <typename Adapter>
class WindowContract : public ::testing::Test {
 protected:
  WindowOperations& ops() { return window_.Operations(); }
  // Line `index` read into a fresh buffer, copied.
  std::string Line(int index) {
    std::string buffer;
    return std::string(ops().GetProgramLineView(index, buffer));
  }
  Adapter window_;
};

TYPED_TEST_SUITE_P(WindowContract);

TYPED_TEST_P(WindowContract, LineBreaksAndCounts) {
  EXPECT_EQ(this->ops().GetProgramLineCount(), 1);  // an empty editor has one empty line
  EXPECT_EQ(this->Line(0), "");
  this->ops().SetProgramText("if\nif");
  ASSERT_EQ(this->ops().GetProgramLineCount(), 2);
  EXPECT_EQ(this->Line(0), "if");
  EXPECT_EQ(this->Line(1), "if");
  this->ops().SetProgramText("a\r\nb\n");  // CR LF or LF; a final break gives an empty last line
  ASSERT_EQ(this->ops().GetProgramLineCount(), 3);
  EXPECT_EQ(this->Line(0), "a");
  EXPECT_EQ(this->Line(1), "b");
  EXPECT_EQ(this->Line(2), "");
  EXPECT_EQ(this->Line(3), "");  // outside the text: nothing
  EXPECT_EQ(this->Line(-1), "");
}

// A line is given whole, however long, through a buffer that still holds an earlier, longer
// line: a shorter line read after a long one holds nothing of it.
TYPED_TEST_P(WindowContract, LinesComeWholeThroughAnyBuffer) {
  const std::string l300(300, 'x');
  const std::string l254(254, 'y');
  this->ops().SetProgramText(l300 + "\r\n" + l254 + "\nab\r\n\na\rb\nlast");
  const std::vector<std::string> expected = {l300, l254, "ab", "", "a\rb", "last"};
  std::string buffer(400, '#');
  for (int index = -1; index <= this->ops().GetProgramLineCount(); ++index) {
    const std::string_view line = this->ops().GetProgramLineView(index, buffer);
    const bool inside = index >= 0 && index < static_cast<int>(expected.size());
    EXPECT_EQ(line, inside ? expected[static_cast<std::size_t>(index)] : "") << "line " << index;
  }
}

TYPED_TEST_P(WindowContract, EveryByteOfTheProgramIsKept) {
  // Every byte but LF, a CR inside a line included, over two lines.
  std::string low = "x\ry";
  std::string high;
  for (int b = 0; b < 256; ++b) {
    if (b == '\n' || b == '\r') continue;
    (b < 128 ? low : high).push_back(static_cast<char>(b));
  }
  this->ops().SetProgramText(low + "\n" + high);
  ASSERT_EQ(this->ops().GetProgramLineCount(), 2);
  EXPECT_EQ(this->Line(0), low);
  EXPECT_EQ(this->Line(1), high);
}

// The program reader over this window: each line cut to 255 characters with its break and
// normalised, as the plain rule gives it, through buffers that still hold earlier lines.
// Lines of one or two characters (whose added break keeps them), spaces to squeeze, a CR
// inside a line, the cuts at 254 and 255 characters, an empty line, the last line without a
// break; the whole program read as views gives the same texts.
TYPED_TEST_P(WindowContract, TheReaderCutsAndNormalisesEveryLine) {
  const std::string l300 = std::string(300, 'x') + " ";
  const std::string l254 = "a:=" + std::string(251, '1');
  this->ops().SetProgramText("a\nab\n  b:=1 +  2 \n\nc:=2\rx\n" + l300 + "\n" + l254 + "\n" + l254 +
                             " \n x\nend. \nab");
  const int count = this->ops().GetProgramLineCount();
  std::string buffer(400, '#');
  std::string storage(400, '#');
  for (int index = -1; index <= count; ++index) {
    const std::string_view text = ReadNormalizedLine(this->ops(), index, count, buffer, storage);
    EXPECT_EQ(text, NormalizeLine(LineAsRead(this->ops(), index))) << "line " << index;
  }
  // The rule's own cases: a short line keeps its break only when one follows, the cut.
  EXPECT_EQ(ReadNormalizedLine(this->ops(), 0, count, buffer, storage), "a");
  EXPECT_EQ(ReadNormalizedLine(this->ops(), count - 1, count, buffer, storage), "");
  EXPECT_EQ(ReadNormalizedLine(this->ops(), 5, count, buffer, storage), std::string(255, 'x'));
  EXPECT_EQ(ReadNormalizedLine(this->ops(), 6, count, buffer, storage), l254);  // CR dropped
  EXPECT_EQ(ReadNormalizedLine(this->ops(), 7, count, buffer, storage), l254);  // blank cut
  std::deque<std::string> kept;
  const std::vector<LineView> views = ReadWholeProgramViews(this->ops(), kept);
  ASSERT_EQ(views.size(), static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(views[static_cast<std::size_t>(i)].text, NormalizeLine(LineAsRead(this->ops(), i)))
        << "line " << i;
  }
}

TYPED_TEST_P(WindowContract, LogKeepsItsLinesAsGiven) {
  const std::string highBytes = "\xE9\xFF\x01";
  this->ops().AppendLog("MESSAGE: one");
  this->ops().AppendLog("tab\there");
  this->ops().AppendLog(highBytes);
  this->ops().AppendLog("");
  ASSERT_EQ(this->ops().GetLogLineCount(), 4);
  EXPECT_EQ(this->ops().GetLogLine(0), "MESSAGE: one");
  EXPECT_EQ(this->ops().GetLogLine(1), "tab\there");  // shown expanded, kept with its tab
  EXPECT_EQ(this->ops().GetLogLine(2), highBytes);
  EXPECT_EQ(this->ops().GetLogLine(3), "");
  EXPECT_EQ(this->ops().GetLogLine(4), "");
  this->ops().ClearLog();
  EXPECT_EQ(this->ops().GetLogLineCount(), 0);
  this->ops().ClearLog();  // clearing an empty log leaves it empty
  EXPECT_EQ(this->ops().GetLogLineCount(), 0);
}

TYPED_TEST_P(WindowContract, TruncatingTheLogKeepsItsFirstLines) {
  for (const char* line : {"one", "two, the widest line of all", "three"}) {
    this->ops().AppendLog(line);
  }
  this->ops().TruncateLog(3);  // no more lines than that: nothing goes
  EXPECT_EQ(this->ops().GetLogLineCount(), 3);
  this->ops().TruncateLog(1);
  ASSERT_EQ(this->ops().GetLogLineCount(), 1);
  EXPECT_EQ(this->ops().GetLogLine(0), "one");
  EXPECT_EQ(this->ops().GetLogLine(1), "");
  this->ops().AppendLog("four");  // appending goes on after the kept lines
  ASSERT_EQ(this->ops().GetLogLineCount(), 2);
  EXPECT_EQ(this->ops().GetLogLine(1), "four");
  this->ops().TruncateLog(-1);
  EXPECT_EQ(this->ops().GetLogLineCount(), 0);
}

TYPED_TEST_P(WindowContract, BlockingAndTheWatchCells) {
  EXPECT_FALSE(this->window_.IsBlocked());
  this->ops().SetInMemoBlocked(true);
  EXPECT_TRUE(this->window_.IsBlocked());
  this->ops().SetInMemoBlocked(false);
  EXPECT_FALSE(this->window_.IsBlocked());

  this->ops().SetWatchCell(0, 0, "Variable");
  this->ops().SetWatchCell(0, 1, "  Value (in 4-based system)");
  this->ops().SetWatchCell(26, 0, "   z");
  this->ops().SetWatchCell(26, 1, "0000.0000.0000.0000.0000.0000.");
  // cells outside the 27 x 2 grid are no cells: nothing happens
  this->ops().SetWatchCell(27, 0, "x");
  this->ops().SetWatchCell(-1, 0, "x");
  this->ops().SetWatchCell(1, 2, "x");
  this->ops().SetWatchColumnWidth(2, 100);
  EXPECT_EQ(this->window_.WatchCell(0, 0), "Variable");
  EXPECT_EQ(this->window_.WatchCell(0, 1), "  Value (in 4-based system)");
  EXPECT_EQ(this->window_.WatchCell(26, 0), "   z");
  EXPECT_EQ(this->window_.WatchCell(26, 1), "0000.0000.0000.0000.0000.0000.");
  EXPECT_EQ(this->window_.WatchCell(1, 0), "");
  this->ops().SetWatchCell(26, 0, "");
  EXPECT_EQ(this->window_.WatchCell(26, 0), "");
}

// What the user does between the end of a run and a Step Back.
enum class Between {
  kNothing,      // Step Back undoes the last press
  kCutText,      // the text cut down to four lines
  kPasteLine,    // a line pasted after the last one
  kEditAndUndo,  // a line typed and the typing undone: the text is the run's again
  kSaveText,     // another command: it forgets the presses
  kOpenText,
  kNewText,
  kSyntaxCheck,
};

// The text changed by the user, or another command, between the presses of a run and a Step
// Back: the step does nothing at all (the run stays idle over the new text, the log keeps every
// line) and the status line says why, again at the next Step Back. Only with nothing between
// does it undo the last press.
TYPED_TEST_P(WindowContract, StepBackNeverResumesARunOverAnotherTextOrAfterAnotherCommand) {
  const std::string program =
      "var a,b,m;\nbegin\nreadln(a,b);\nif\na>b\nthen\nm:=a\nelse\nm:=b;\nend.";
  const struct {
    Between between;
    const char* what;
  } cases[] = {
      {Between::kNothing, "nothing"},    {Between::kCutText, "cut"},
      {Between::kPasteLine, "paste"},    {Between::kEditAndUndo, "edit and undo"},
      {Between::kSaveText, "Save Text"}, {Between::kOpenText, "Open Text"},
      {Between::kNewText, "New Text"},   {Between::kSyntaxCheck, "Syntax Check"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFiles files;
    files.files["/p/max.kvn"] = program;
    Workbench bench(this->ops(), files);
    SetUpWatch(bench);
    ASSERT_EQ(RunCommand(bench, CommandId::kOpenText, "/p/max.kvn").file->kind,
              FileOutcome::Kind::kDone);
    int presses = 0;
    do {
      RunCommand(bench, CommandId::kExecute);
    } while (bench.run.currentLine != kRunIdle && ++presses < 20);
    ASSERT_EQ(bench.run.currentLine, kRunIdle);
    switch (c.between) {
      case Between::kNothing:
        break;
      case Between::kCutText:
        this->window_.Edit("var a,b,m;\nbegin\nm:=a;\nend.");
        break;
      case Between::kPasteLine:
        this->window_.Edit(program + "\nm:=b;");
        break;
      case Between::kEditAndUndo:
        this->window_.Edit(program + "x");
        this->window_.Undo();
        ASSERT_EQ(this->Line(9), "end.");
        break;
      case Between::kSaveText:
        RunCommand(bench, CommandId::kSaveText, "/p/copy.kvn");
        break;
      case Between::kOpenText:
        RunCommand(bench, CommandId::kOpenText, "/p/max.kvn");
        break;
      case Between::kNewText:
        RunCommand(bench, CommandId::kNewText);
        break;
      case Between::kSyntaxCheck:
        RunCommand(bench, CommandId::kSyntaxCheck);
        break;
    }
    const int logLines = this->ops().GetLogLineCount();
    const int textLines = this->ops().GetProgramLineCount();
    const Outcome back = RunCommand(bench, CommandId::kStepBack);
    if (c.between == Between::kNothing) {
      EXPECT_EQ(back.stepBack, StepBackOutcome::kSteppedBack);
      EXPECT_TRUE(back.running);
      EXPECT_TRUE(this->window_.IsBlocked());
      EXPECT_LT(this->ops().GetLogLineCount(), logLines);
      continue;
    }
    EXPECT_NE(back.stepBack, StepBackOutcome::kSteppedBack);
    EXPECT_FALSE(back.running);
    EXPECT_FALSE(this->window_.IsBlocked());
    EXPECT_EQ(this->ops().GetLogLineCount(), logLines);
    EXPECT_EQ(this->ops().GetProgramLineCount(), textLines);
    EXPECT_FALSE(back.reason.empty());
    EXPECT_EQ(back.status, back.reason);
    const Outcome again = RunCommand(bench, CommandId::kStepBack);
    EXPECT_EQ(again.stepBack, StepBackOutcome::kForgotten);
    EXPECT_EQ(this->ops().GetLogLineCount(), logLines);
  }
}

REGISTER_TYPED_TEST_SUITE_P(WindowContract, LineBreaksAndCounts, LinesComeWholeThroughAnyBuffer,
                            EveryByteOfTheProgramIsKept, TheReaderCutsAndNormalisesEveryLine,
                            LogKeepsItsLinesAsGiven, TruncatingTheLogKeepsItsFirstLines,
                            BlockingAndTheWatchCells,
                            StepBackNeverResumesARunOverAnotherTextOrAfterAnotherCommand);

}  // namespace korvane
