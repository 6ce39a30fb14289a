// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/run_state.h"
#include "interpreter/step_back.h"
#include "tests/bench_state.h"
#include "tests/cli_run.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/commands.h"

namespace korvane {
namespace {

// A run that meets every kind of press: the start, a declaration, a readln asking twice (one
// answer wrong), an if jumping to THEN and one jumping to ELSE, an else skip, an overflow
// error line and the end of the program.
constexpr const char* kProgram =
    "var a,b,c;\nbegin\nreadln(a,b);\nif\na>b\nthen\nc:=a-b\nelse\nc:=b-a;\n"
    "c:=33333333333333333333+c;\nif\na<b\nthen\nc:=1\nelse\nc:=2;\nend.";

class StepBack : public ::testing::Test {
 protected:
  StepBack() : bench(window, files) {
    SetUpWatch(bench);
    window.SetProgramText(kProgram);
  }

  void Press() { RunCommand(bench, CommandId::kExecute); }
  StepBackOutcome Back() { return korvane::StepBack(bench); }
  std::string State() const { return StateOf(bench, window); }

  // Presses to the end of the run with the answers 3 and 45, noting the state before the
  // first press and after each one.
  std::vector<std::string> PressToTheEnd() {
    window.QueueInputAnswer("3");
    window.QueueInputAnswer("45");
    std::vector<std::string> states = {State()};
    do {
      Press();
      states.push_back(State());
    } while (IsRunning(bench.run));
    return states;
  }

  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench;
};

// Each Step Back leaves exactly the state of one press fewer, down to before the start press;
// pressing again with the same answers gives the same states once more.
TEST_F(StepBack, UndoesEachPressExactlyAndPressingAgainRedoesIt) {
  const std::vector<std::string> states = PressToTheEnd();
  ASSERT_GT(states.size(), 8U);
  ASSERT_NE(states.back().find("PLUS_OVERFLOW"), std::string::npos);
  ASSERT_NE(states.back().find("WRONG_INPUT"), std::string::npos);
  for (std::size_t n = states.size() - 1; n > 0; --n) {
    ASSERT_EQ(Back(), StepBackOutcome::kSteppedBack) << n;
    ASSERT_EQ(State(), states[n - 1]) << "after stepping back to press " << n - 1;
  }
  EXPECT_FALSE(window.IsInMemoBlocked());
  EXPECT_EQ(Back(), StepBackOutcome::kNoPress);
  EXPECT_EQ(State(), states.front());  // nothing changed

  const std::vector<std::string> again = PressToTheEnd();
  EXPECT_EQ(again, states);
}

// A readln press undone asks again, with the same prompts, when it is made again.
TEST_F(StepBack, PressingAgainAfterStepBackAsksAgain) {
  for (int press = 0; press < 3; ++press) Press();  // start, line 0, line 1
  window.QueueInputAnswer("1");
  window.QueueInputAnswer("2");
  Press();
  ASSERT_EQ(window.InputOpenings().size(), 2U);
  ASSERT_EQ(Back(), StepBackOutcome::kSteppedBack);
  EXPECT_EQ(bench.variables.values[1].bytes, NumberBytes{});
  window.QueueInputAnswer("3");
  window.QueueInputAnswer("2");
  Press();
  const std::vector<HeadlessWindow::InputOpening> openings = window.InputOpenings();
  ASSERT_EQ(openings.size(), 4U);
  EXPECT_EQ(openings[2].prompt, openings[0].prompt);
  EXPECT_EQ(openings[3].prompt, openings[1].prompt);
  EXPECT_EQ(bench.variables.values[1].bytes[5], 3);
}

// Stepping back over the press that ended the run makes it active again, the editor blocked;
// over the start press, idle with the editor free.
TEST_F(StepBack, OverTheEndAndTheStartOfARun) {
  PressToTheEnd();
  ASSERT_FALSE(IsRunning(bench.run));
  ASSERT_EQ(Back(), StepBackOutcome::kSteppedBack);
  EXPECT_TRUE(IsRunning(bench.run));
  EXPECT_TRUE(window.IsInMemoBlocked());
  EXPECT_EQ(window.LogLines().back().find("stopped"), std::string::npos);
  while (Back() == StepBackOutcome::kSteppedBack) {
  }
  EXPECT_EQ(bench.run.currentLine, -2);
  EXPECT_FALSE(window.IsInMemoBlocked());
  EXPECT_EQ(window.GetLogLineCount(), 0);
}

// A second run's start press undone brings back the first run's end: its Watch rows, the
// editor free, the first run's log.
TEST_F(StepBack, OverASecondRunsStartPress) {
  const std::vector<std::string> states = PressToTheEnd();
  Press();  // the next run starts and the Watch empties
  ASSERT_EQ(window.WatchCell(1, 0), "");
  ASSERT_EQ(Back(), StepBackOutcome::kSteppedBack);
  EXPECT_EQ(State(), states.back());
  EXPECT_EQ(window.WatchCell(1, 0), "   a");
}

// Every command but Execute and Step Back ends the history, and Step Back then says why.
TEST_F(StepBack, OtherCommandsForgetThePresses) {
  EXPECT_EQ(Back(), StepBackOutcome::kNoPress);
  EXPECT_FALSE(StepBackStatusText(StepBackOutcome::kNoPress).empty());
  for (const CommandId command : {CommandId::kSyntaxCheck, CommandId::kNewLog, CommandId::kStop}) {
    Press();
    Press();
    RunCommand(bench, command);
    const std::string before = State();
    EXPECT_EQ(Back(), StepBackOutcome::kForgotten) << static_cast<int>(command);
    EXPECT_EQ(State(), before);
    if (IsRunning(bench.run)) RunCommand(bench, CommandId::kStop);
  }
  EXPECT_NE(StepBackStatusText(StepBackOutcome::kForgotten),
            StepBackStatusText(StepBackOutcome::kNoPress));
  // The next press starts a new history.
  Press();
  EXPECT_TRUE(RunCommand(bench, CommandId::kStepBack).carriedOut);
  EXPECT_EQ(Back(), StepBackOutcome::kNoPress);
}

// What the window is told after each press and Step Back: the line the latest remaining
// press handled (the run's line) and the Watch rows it marked.
TEST_F(StepBack, LatestPressLeftForTheWindow) {
  const auto command = [this](CommandId id) { return RunCommand(bench, id); };
  Outcome shown = command(CommandId::kExecute);  // start: no line
  EXPECT_EQ(shown.runLine, kNoLine);
  shown = command(CommandId::kExecute);  // line 0 declares a, b and c: each row is new
  EXPECT_EQ(shown.runLine, 0);
  EXPECT_EQ(shown.watchMarks, 0b1110U);
  EXPECT_EQ(shown.markedRows, (std::vector<int>{1, 2, 3}));
  window.QueueInputAnswer("0");  // a keeps its value: only b is marked
  window.QueueInputAnswer("1");
  command(CommandId::kExecute);
  shown = command(CommandId::kExecute);
  EXPECT_EQ(shown.runLine, 2);
  EXPECT_EQ(shown.watchMarks, 0b0100U);
  EXPECT_EQ(shown.markedRows, (std::vector<int>{2}));
  shown = command(CommandId::kStepBack);
  ASSERT_EQ(shown.stepBack, StepBackOutcome::kSteppedBack);
  EXPECT_EQ(shown.runLine, 1);
  EXPECT_EQ(shown.watchMarks, 0U);
  shown = command(CommandId::kStepBack);
  ASSERT_EQ(shown.stepBack, StepBackOutcome::kSteppedBack);
  EXPECT_EQ(shown.runLine, 0);
  EXPECT_EQ(shown.watchMarks, 0b1110U);
}

// A press costs the history a few dozen bytes, not a copy of the program or the log.
TEST_F(StepBack, HistoryCostsLittlePerPress) {
  const std::vector<std::string> states = PressToTheEnd();
  const std::size_t presses = states.size() - 1;
  EXPECT_LT(HistoryBytes(bench), presses * 2 * (sizeof(PressUndo) + 26 * sizeof(SavedLetter)));
  EXPECT_LE(sizeof(PressUndo), 40U);
}

// The session step back is Step Back: a session that steps back over presses writes what the
// session without them writes; with nothing to undo it says why and goes on.
TEST(SessionBack, WritesWhatTheSessionWithoutTheUndonePressesWrites) {
  const std::string file = std::string(KORVANE_SOURCE_DIR) + "/examples/maximum.kvn";
  const CliResult shorter = RunCliWith({"session", "--watch", file, "execute", "execute", "execute",
                                        "answer:2", "answer:3", "execute"});
  const CliResult undone =
      RunCliWith({"session", "--watch", file, "execute", "execute", "execute", "answer:2",
                  "answer:3", "execute", "execute", "execute", "back", "back"});
  EXPECT_EQ(undone.status, 0);
  EXPECT_EQ(undone.out, shorter.out);
  EXPECT_EQ(undone.err, "");

  const CliResult nothing = RunCliWith({"session", file, "back", "execute", "check", "back"});
  EXPECT_EQ(nothing.status, 0);
  EXPECT_EQ(nothing.out, RunCliWith({"session", file, "execute", "check"}).out);
  EXPECT_EQ(nothing.err,
            "korvane-cli: session: " + std::string(StepBackStatusText(StepBackOutcome::kNoPress)) +
                "\nkorvane-cli: session: " +
                std::string(StepBackStatusText(StepBackOutcome::kForgotten)) + "\n");
}

}  // namespace
}  // namespace korvane
