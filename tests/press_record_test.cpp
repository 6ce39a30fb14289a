// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/executor.h"
#include "interpreter/run_state.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/watch_table.h"
#include "window/workbench.h"

namespace korvane {
namespace {

// What each press of a run to its end reported, the start press first.
std::vector<PressRecord> PressToTheEnd(const char* program, int pressLimit = 40) {
  HeadlessWindow window;
  window.SetProgramText(program);
  MemoryFiles files;
  Workbench bench(window, files);
  SetUpWatch(bench);
  std::vector<PressRecord> records;
  do {
    records.emplace_back();
    Execute(bench, &records.back());
  } while (IsRunning(bench.run) && static_cast<int>(records.size()) < pressLimit);
  return records;
}

// The line each press handled and the next line it named, press by press.
struct NextLineCase {
  const char* what;
  const char* program;
  std::vector<int> handled;  // kNoLine for a press that handled none
  std::vector<int> next;
};

TEST(NextLine, FollowsTheJumpsAndSkipsOfThePress) {
  const NextLineCase cases[] = {
      {"then: the jump leads to the THEN assignment, and its else is skipped to the end",
       "var a;\nbegin\nif\na=0\nthen\na:=1\nelse\na:=2;\nend.",
       {kNoLine, 0, 1, 2, 5, 8},
       {0, 1, 2, 5, 8, kNoLine}},
      {"else: the jump leads to the ELSE assignment",
       "var a;\nbegin\nif\na>0\nthen\na:=1\nelse\na:=2;\nend.",
       {kNoLine, 0, 1, 2, 7, 8},
       {0, 1, 2, 7, 8, kNoLine}},
      {"no condition after the if: the next line as an ordinary one",
       "var a;\nbegin\nif\na:=1;\nend.",
       {kNoLine, 0, 1, 2, 3, 4},
       {0, 1, 2, 3, 4, kNoLine}},
      {"a jump past the last line: none, and the run stays active",
       "var a;\nbegin\nif\na=0",
       {kNoLine, 0, 1, 2, kNoLine},
       {0, 1, 2, kNoLine, kNoLine}},
      {"an else skip past the last line: none",
       "var a;\nbegin\nelse\na:=1;",
       {kNoLine, 0, 1, kNoLine},
       {0, 1, kNoLine, kNoLine}},
      {"an else on line 0 is skipped from the start press on",
       "else\na;\nvar a;\nend.",
       {kNoLine, 2, 3},
       {2, 3, kNoLine}},
  };
  for (const NextLineCase& c : cases) {
    const std::vector<PressRecord> records = PressToTheEnd(c.program, 5 + 1);
    std::vector<int> handled;
    std::vector<int> next;
    for (const PressRecord& record : records) {
      handled.push_back(record.handledLine);
      next.push_back(record.nextLine);
    }
    if (records.size() > c.handled.size()) {
      handled.resize(c.handled.size());
      next.resize(c.next.size());
    }
    EXPECT_EQ(handled, c.handled) << c.what;
    EXPECT_EQ(next, c.next) << c.what;
  }
}

// NextLine itself, asked between presses, says what the record of the press before said, and
// changes nothing.
TEST(NextLine, IdleRunHasNoneAndAskingChangesNothing) {
  HeadlessWindow window;
  window.SetProgramText("var a;\nbegin\na:=1;\nend.");
  MemoryFiles files;
  Workbench bench(window, files);
  SetUpWatch(bench);
  EXPECT_EQ(NextLine(bench), kNoLine);
  PressRecord record;
  Execute(bench, &record);
  const int logLines = window.GetLogLineCount();
  EXPECT_EQ(NextLine(bench), 0);
  EXPECT_EQ(NextLine(bench), record.nextLine);
  EXPECT_EQ(window.GetLogLineCount(), logLines);
  EXPECT_EQ(bench.run.currentLine, -1);
}

// The letters a press wrote, with their values, its kind and its log lines.
TEST(PressRecord, NamesTheLettersWrittenAndTheLogLinesWritten) {
  HeadlessWindow window;
  window.SetProgramText("var a,b;\nbegin\nreadln(a,b);\nb:=0;\na:=a+1;\nend.");
  MemoryFiles files;
  Workbench bench(window, files);
  SetUpWatch(bench);
  window.QueueInputAnswer("3");
  window.QueueInputAnswer("7");  // wrong input: b is not written
  std::vector<PressRecord> records(6);
  for (PressRecord& record : records) Execute(bench, &record);

  EXPECT_EQ(records[0].assigned, 0U);  // the start press resets the table but writes no letter
  EXPECT_EQ(records[0].firstLogLine, 0);
  EXPECT_EQ(records[0].logLineEnd, 2);
  EXPECT_EQ(records[1].kind, StatementKind::MST_VAR);
  EXPECT_EQ(records[1].assigned, 0b110U);  // the declaration writes zeros into a and b
  EXPECT_EQ(records[2].assigned, 0U);
  EXPECT_EQ(records[3].kind, StatementKind::OST_RDLN);
  EXPECT_EQ(records[3].assigned, 0b010U);
  EXPECT_EQ(records[3].values[1], (NumberBytes{0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(records[3].logLineEnd - records[3].firstLogLine, 3);  // line, a inputed, b wrong
  EXPECT_EQ(records[4].assigned, 0b100U);  // b:=0 writes the value b had: it counts
  EXPECT_EQ(records[4].values[2], NumberBytes{});
  EXPECT_EQ(records[5].kind, StatementKind::APP_PLUS);
  EXPECT_EQ(records[5].values[1], (NumberBytes{0, 0, 0, 0, 0, 4}));  // 3 + 1
  for (std::size_t i = 1; i < records.size(); ++i) {
    EXPECT_EQ(records[i].firstLogLine, records[i - 1].logLineEnd) << i;
  }
}

}  // namespace
}  // namespace korvane
