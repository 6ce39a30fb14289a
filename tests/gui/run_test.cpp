// SPDX-License-Identifier: MIT
// Runs through the window: Execute clicked press by press with the input dialog answered by
// typing, Stop, Run to End, and the extras that follow a run.
#include <QTextBlock>
#include <limits>

#include "gui_fixture.h"
#include "interpreter/trace.h"
#include "tests/gui/log_rows.h"

namespace korvane::desktop {
namespace {

// The ten-line program of the worked run: readln(a), then an if-block on a>b.
constexpr const char* kTenLines =
    "var a,b;\nbegin\nreadln(a);\nif\na>b\nthen\nb:=a;\nelse\nb:=1;\nend.";

// The log lines of each press of the worked run with the answer 2 for a (b stays 0, so the
// condition holds and the THEN branch is taken).
const std::vector<std::vector<std::string>> kTenLinePresses = {
    {"MESSAGE: The program will be started on the line #00", "MESSAGE: InMemo has been blocked"},
    {"MESSAGE: The line #00 has been recognized: MST_VAR",
     "MESSAGE: Variable <a> has been declared", "MESSAGE: Variable <b> has been declared"},
    {"MESSAGE: The line #01 has been recognized: MST_BEGIN"},
    {"MESSAGE: The line #02 has been recognized: OST_RDLN",
     "MESSAGE: Variable <a> has been inputed"},
    {"MESSAGE: The line #03 has been recognized: OST_IF", "MESSAGE: Jump to THEN will be done"},
    {"MESSAGE: The line #06 has been recognized: APP_CONST"},
    {"MESSAGE: The line #09 has been recognized: MST_END",
     "MESSAGE: The program has been stopped on the line #09 REASON: END_OF_PROGRAM",
     "MESSAGE: InMemo has been unblocked"},
};

std::vector<std::string> Joined(const std::vector<std::vector<std::string>>& presses) {
  std::vector<std::string> lines;
  for (const auto& press : presses) lines.insert(lines.end(), press.begin(), press.end());
  return lines;
}

constexpr const char* kZero = "0000.0000.0000.0000.0000.0000.";
constexpr const char* kTwo = "0000.0000.0000.0000.0000.0002.";

// Each press marks the rows of the values it made new or changed, whatever row they move to,
// and each value cell's tooltip gives its value in decimal; an emptied row has none.
TEST_F(MainWindowTest, WatchMarksWhatThePressChangedAndTipsItsDecimals) {
  window->Operations().SetProgramText(
      "var a,c;\nbegin\na:=1;\nc:=2;\nvar b;\nb:=0-11;\nc:=10000;\nend.");
  const WatchGrid& watch = window->Watch();
  const auto marked = [&watch] {
    std::vector<int> rows;
    for (int row = 1; row < WatchGrid::kRows; ++row) {
      if (watch.IsHighlighted(row)) rows.push_back(row);
    }
    return rows;
  };
  const auto tip = [&watch](int row) { return watch.item(row - 1, 1)->toolTip(); };
  const std::vector<std::vector<int>> marks = {
      {},      // start
      {1, 2},  // var a,c: both new
      {},      // begin
      {1},     // a:=1
      {2},     // c:=2
      {2},     // var b: b comes in between and c moves down a row, unchanged
      {2},     // b:=0-11
      {3},     // c:=10000
  };
  for (std::size_t press = 0; press < marks.size(); ++press) {
    Click("Execute");
    EXPECT_EQ(marked(), marks[press]) << "press " << press + 1;
  }
  EXPECT_EQ(tip(1), QStringLiteral("Decimal: 1"));
  EXPECT_EQ(tip(2), QStringLiteral("Decimal: -5"));
  EXPECT_EQ(tip(3), QStringLiteral("Decimal: 256"));
  EXPECT_EQ(tip(4), QString());
  Click("Execute");  // the end
  Click("Execute");  // a new run empties the rows
  EXPECT_EQ(watch.Cell(1, 1), "");
  EXPECT_EQ(tip(1), QString());
  EXPECT_EQ(marked(), std::vector<int>{});
}

TEST_F(MainWindowTest, TheWorkedTenLineRunByClickingExecute) {
  window->Operations().SetProgramText(kTenLines);
  typing = {"2"};
  // What each press leaves: the line shown as the run's, and which Watch rows are marked.
  struct After {
    std::optional<int> runLine;
    bool blocked;
    std::vector<int> marked;
  };
  const After after[] = {
      {std::nullopt, true, {}},  // the start press handles no line
      {0, true, {1, 2}},         // a and b declared
      {1, true, {}},
      {2, true, {1}},             // a read: 2
      {3, true, {}},              // the if line, whose jump the log reports
      {6, true, {2}},             // b:=a
      {std::nullopt, false, {}},  // end.: the run is over
  };
  std::vector<std::string> expected;
  for (std::size_t press = 0; press < kTenLinePresses.size(); ++press) {
    Click("Execute");
    expected.insert(expected.end(), kTenLinePresses[press].begin(), kTenLinePresses[press].end());
    ASSERT_EQ(Log(), expected) << "press " << press + 1;
    EXPECT_EQ(window->InMemo().RunLine(), after[press].runLine) << "press " << press + 1;
    EXPECT_EQ(window->InMemo().isReadOnly(), after[press].blocked) << "press " << press + 1;
    for (int row = 1; row < WatchGrid::kRows; ++row) {
      const bool marked = std::find(after[press].marked.begin(), after[press].marked.end(), row) !=
                          after[press].marked.end();
      EXPECT_EQ(window->Watch().IsHighlighted(row), marked)
          << "press " << press + 1 << " row " << row;
    }
  }
  // One question, for a, with an empty held answer.
  ASSERT_EQ(inputOpenings.size(), 1u);
  EXPECT_EQ(inputOpenings[0].prompt, "Input variable <a> :");
  EXPECT_EQ(inputOpenings[0].shownAnswer, "");
  // a and b both hold 2, packed from row 1; every other row is empty.
  const WatchGrid& watch = window->Watch();
  EXPECT_EQ(watch.Cell(0, 0), "Variable");
  EXPECT_EQ(watch.Cell(0, 1), "  Value (in 4-based system)");
  EXPECT_EQ(watch.Cell(1, 0), "   a");
  EXPECT_EQ(watch.Cell(1, 1), kTwo);
  EXPECT_EQ(watch.Cell(2, 0), "   b");
  EXPECT_EQ(watch.Cell(2, 1), kTwo);
  for (int row = 3; row < WatchGrid::kRows; ++row) {
    EXPECT_EQ(watch.Cell(row, 0), "") << row;
    EXPECT_EQ(watch.Cell(row, 1), "") << row;
  }
  EXPECT_EQ(watch.item(0, 1)->toolTip(), QStringLiteral("Decimal: 2"));

  // The next press starts a new run, which empties the Watch rows.
  Click("Execute");
  EXPECT_EQ(watch.Cell(1, 0), "");
  EXPECT_EQ(watch.Cell(2, 1), "");
}

TEST_F(MainWindowTest, TheBlockedEditorRefusesTypingUntilStop) {
  window->Operations().SetProgramText("var a;\nbegin\nend.");
  window->InMemo().moveCursor(QTextCursor::End);
  QTest::keyClick(Button("Execute"), Qt::Key_F8);  // F8 is Execute from anywhere in the window
  ASSERT_EQ(Log(), (std::vector<std::string>(kTenLinePresses[0])));
  Type("x");
  QTest::keyClick(&window->InMemo(), Qt::Key_Return);
  EXPECT_EQ(Program(), "var a;\nbegin\nend.");
  Click("Stop");
  EXPECT_EQ(Log().back(), "MESSAGE: InMemo has been unblocked");
  EXPECT_EQ(Log().size(), 4u);
  EXPECT_FALSE(window->InMemo().RunLine().has_value());
  Type("x");
  EXPECT_EQ(Program(), "var a;\nbegin\nend.x");
  Click("Stop");  // a second Stop finds no run: silent
  EXPECT_EQ(Log().size(), 4u);
}

TEST_F(MainWindowTest, StopDuringARunNamesTheLineItStoodOn) {
  window->Operations().SetProgramText(kTenLines);
  for (int press = 0; press < 3; ++press) Click("Execute");
  Click("Stop");
  const std::vector<std::string> log = Log();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2],
            "MESSAGE: The program has been stopped on the line #01 REASON: USER'S_INTERRUPTION");
  EXPECT_EQ(log.back(), "MESSAGE: InMemo has been unblocked");
  EXPECT_FALSE(window->InMemo().isReadOnly());
  // the Watch keeps the stopped run's variables
  EXPECT_EQ(window->Watch().Cell(1, 0), "   a");
  EXPECT_EQ(window->Watch().Cell(2, 0), "   b");
}

TEST_F(MainWindowTest, RunToEndLogsWhatPressingByHandDoes) {
  window->Operations().SetProgramText(kTenLines);
  typing = {"2"};
  Choose("Tools", "Run to End");
  EXPECT_EQ(Log(), Joined(kTenLinePresses));
  EXPECT_EQ(inputOpenings.size(), 1u);
  EXPECT_FALSE(window->InMemo().isReadOnly());

  // With 0 for a the condition fails: the ELSE branch, b:=1.
  Choose("File", "New Log");
  typing = {"0"};
  QTest::keyClick(&window->InMemo(), Qt::Key_F9);
  EXPECT_EQ(Log(),
            (std::vector<std::string>{
                "MESSAGE: The program will be started on the line #00",
                "MESSAGE: InMemo has been blocked",
                "MESSAGE: The line #00 has been recognized: MST_VAR",
                "MESSAGE: Variable <a> has been declared",
                "MESSAGE: Variable <b> has been declared",
                "MESSAGE: The line #01 has been recognized: MST_BEGIN",
                "MESSAGE: The line #02 has been recognized: OST_RDLN",
                "MESSAGE: Variable <a> has been inputed",
                "MESSAGE: The line #03 has been recognized: OST_IF",
                "MESSAGE: Jump to ELSE will be done",
                "MESSAGE: The line #08 has been recognized: APP_CONST",
                "MESSAGE: The line #09 has been recognized: MST_END",
                "MESSAGE: The program has been stopped on the line #09 REASON: END_OF_PROGRAM",
                "MESSAGE: InMemo has been unblocked",
            }));
  EXPECT_EQ(window->Watch().Cell(1, 1), kZero);
  EXPECT_EQ(window->Watch().Cell(2, 1), "0000.0000.0000.0000.0000.0001.");
}

// What the window shows of a run: the status line and what it gives a screen reader, the
// Watch with its decimal tooltips and marked rows, the log with each line's colour and
// tooltip, the program's error marks and run lines, and the trace rows.
std::vector<std::string> ShownRun(const CKrv1Dlg& window) {
  std::vector<std::string> shown = {window.StatusLine().text().toStdString(),
                                    window.StatusLine().accessibleName().toStdString()};
  const WatchGrid& watch = window.Watch();
  for (int row = 0; row < WatchGrid::kRows; ++row) {
    // Row 0 is the header; the grid's own rows are the letters' rows.
    const QTableWidgetItem* value = row == 0 ? nullptr : watch.item(row - 1, 1);
    shown.push_back(watch.Cell(row, 0) + "|" + watch.Cell(row, 1) + "|" +
                    (value == nullptr ? std::string() : value->toolTip().toStdString()) +
                    (watch.IsHighlighted(row) ? "|marked" : ""));
  }
  const LogView& log = window.OutputMemo();
  for (int row = 0; row < log.LineCount(); ++row) {
    shown.push_back(log.Line(row) + "|" + LogRowColour(log, row).color().name().toStdString() +
                    "|" + LogRowToolTip(log, row).toStdString());
  }
  const ProgramEditor& editor = window.InMemo();
  for (const int line : editor.ErrorMarkLines()) {
    shown.push_back(std::to_string(line) + ": " + editor.ErrorMark(line).toStdString());
  }
  shown.push_back("run " + std::to_string(editor.RunLine().value_or(-1)) + ", next " +
                  std::to_string(editor.NextLine().value_or(-1)) + ", rows " +
                  std::to_string(RunTraceRows(window.bench()).size()));
  return shown;
}

// Run to End shows the presses it made between two paints as one: what it shows when it stops
// is what pressing Execute as often shows, whether it painted after every press or only at the
// end. The run writes several letters, one twice, raises a run-time error that does not stop
// it, and stops before a breakpoint, still running.
TEST_F(MainWindowTest, RunToEndShowsWhatPressingAsOftenShows) {
  const std::string program =
      "var a,b,c;\nbegin\na:=1;\nb:=33333333333333333333+1;\nc:=a+a;\na:=c+c;\nb:=2;\nend.";
  constexpr int kBreakpoint = 6;  // b:=2
  window->Operations().SetProgramText(program);
  do {
    Click("Execute");
  } while (window->InMemo().NextLine() != kBreakpoint);
  const std::vector<std::string> pressed = ShownRun(*window);
  ASSERT_NE(pressed[0].find("next 06"), std::string::npos) << pressed[0];

  // Every paint interval: a paint after each press, and one at the end only.
  for (const qint64 interval : {qint64{0}, std::numeric_limits<qint64>::max()}) {
    MakeWindow();
    window->Operations().SetProgramText(program);
    window->InMemo().ToggleBreakpoint(kBreakpoint);
    // Off: the error does not end the run (the choice is remembered from the window before).
    for (QAction* item : Menu("Tools")->actions()) {
      if (Plain(item->text()) == "Stop at Errors" && item->isChecked()) item->trigger();
    }
    window->SetRunPaintInterval(interval);
    Choose("Tools", "Run to End");
    EXPECT_EQ(ShownRun(*window), pressed) << "paint interval " << interval;
  }
}

TEST_F(MainWindowTest, RunToEndStopsWhenAJumpLeavesTheText) {
  // The THEN jump of the if on line 2 moves the run to line 4, past the last line 3: the run
  // stays active, and pressing on would never end it.
  window->Operations().SetProgramText("var a;\nbegin\nif\na=0");
  Choose("Tools", "Run to End");
  const std::vector<std::string> run = {
      "MESSAGE: The program will be started on the line #00",
      "MESSAGE: InMemo has been blocked",
      "MESSAGE: The line #00 has been recognized: MST_VAR",
      "MESSAGE: Variable <a> has been declared",
      "MESSAGE: The line #01 has been recognized: MST_BEGIN",
      "MESSAGE: The line #02 has been recognized: OST_IF",
      "MESSAGE: Jump to THEN will be done",
  };
  EXPECT_EQ(Log(), run);
  EXPECT_TRUE(window->InMemo().isReadOnly());  // still running
  Choose("Tools", "Run to End");  // one more press, which finds no line and logs nothing
  EXPECT_EQ(Log(), run);
  Choose("Tools", "Stop");
  EXPECT_EQ(Log().at(run.size()),
            "MESSAGE: The program has been stopped on the line #05 REASON: USER'S_INTERRUPTION");
}

TEST_F(MainWindowTest, ExitDuringARunEndsWithoutAStopMessage) {
  window->Operations().SetProgramText(kTenLines);
  Click("Execute");
  Click("Execute");
  const std::vector<std::string> before = Log();
  saveAnswers = {SaveAnswer::kDiscard};
  QTest::keyClick(&window->InMemo(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Log(), before);
}

TEST_F(MainWindowTest, AnEscapedQuestionKeepsTheHeldAnswer) {
  // readln(a,b): Escape at the first question checks the empty answer (WRONG_INPUT for a);
  // the second opening shows what was confirmed before it.
  window->Operations().SetProgramText("var a,b;\nbegin\nreadln(a,b);\nreadln(a,b);\nend.");
  typing = {std::nullopt, "13", "2", std::nullopt};
  for (int press = 0; press < 5; ++press) Click("Execute");
  ASSERT_EQ(inputOpenings.size(), 4u);
  EXPECT_EQ(inputOpenings[0].prompt, "Input variable <a> :");
  EXPECT_EQ(inputOpenings[1].prompt, "Input variable <b> :");
  EXPECT_EQ(inputOpenings[1].shownAnswer, "");
  EXPECT_EQ(inputOpenings[2].shownAnswer, "");  // a new line starts with an empty answer
  EXPECT_EQ(inputOpenings[3].shownAnswer, "2");
  const std::vector<std::string> log = Log();
  EXPECT_NE(
      std::find(log.begin(), log.end(), "ERROR#29: LINE#02 VARIABLE:a DESCRIPTION:WRONG_INPUT"),
      log.end());
  // b got 13 (7), then a 2 and b, escaped, the held 2 again
  EXPECT_EQ(window->Watch().Cell(1, 1), kTwo);
  EXPECT_EQ(window->Watch().Cell(2, 1), kTwo);
}

}  // namespace
}  // namespace korvane::desktop
