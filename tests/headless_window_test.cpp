// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window_contract.h"
#include "window/headless_window.h"

namespace korvane {
namespace {

// The headless window in the window-contract suite.
class Headless {
 public:
  WindowOperations& Operations() { return window_; }
  bool IsBlocked() const { return window_.IsInMemoBlocked(); }
  std::string WatchCell(int row, int column) const { return window_.WatchCell(row, column); }
  // The only way to change its text; an undo sets the one before again.
  void Edit(std::string_view text) {
    before_.clear();
    for (const std::string& line : window_.ProgramLines()) before_.append(line).push_back('\n');
    before_.pop_back();
    window_.SetProgramText(text);
  }
  void Undo() { window_.SetProgramText(before_); }

 private:
  HeadlessWindow window_;
  std::string before_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Headless, WindowContract, Headless);

TEST(HeadlessWindow, InputAnswersAreTakenInTheOrderQueued) {
  HeadlessWindow window;
  window.QueueInputAnswer("12");
  window.QueueInputAnswer(std::nullopt);
  std::string answer;
  EXPECT_TRUE(window.ShowVarInputDialog("Input variable <a> :", answer));
  EXPECT_EQ(answer, "12");
  EXPECT_FALSE(window.ShowVarInputDialog("Input variable <b> :", answer));
  EXPECT_EQ(answer, "12");  // a dismissal leaves the held answer
  EXPECT_FALSE(window.ShowVarInputDialog("Input variable <c> :", answer));  // empty queue
  ASSERT_EQ(window.InputOpenings().size(), 3U);
  EXPECT_EQ(window.InputOpenings()[1].shownAnswer, "12");
}

// A log longer than what is kept in memory moves to a temporary file: every line comes back
// with its bytes, in order, backwards, and after New Log; none of it stays in memory.
TEST(HeadlessWindow, ALongLogComesBackWholeFromItsTemporaryFile) {
  HeadlessWindow window;
  std::vector<std::string> lines;
  std::size_t bytes = 0;
  for (int i = 0; bytes <= 2 * SpillingLog::kMemoryLimit; ++i) {
    // lengths from 0 to 300, every byte value, and one line longer than a read of the file
    std::string line(static_cast<std::size_t>(i % 301), static_cast<char>(i % 256));
    if (i == 1000) line.assign(100 * 1024, 'L');
    bytes += line.size();
    window.AppendLog(line);
    lines.push_back(std::move(line));
  }
  ASSERT_EQ(window.GetLogLineCount(), static_cast<int>(lines.size()));
  EXPECT_EQ(window.LogLines(), lines);
  const int last = window.GetLogLineCount() - 1;
  for (const int i : {last, 1000, 0, 7, last - 1, 6}) {
    EXPECT_EQ(window.GetLogLine(i), lines[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_EQ(window.GetLogLine(last + 1), "");
  EXPECT_EQ(window.LogError(), 0);

  window.ClearLog();
  window.AppendLog("MESSAGE: after New Log");
  EXPECT_EQ(window.LogLines(), std::vector<std::string>{"MESSAGE: after New Log"});
}

// A window whose log goes to a sink hands on every line and keeps none.
TEST(HeadlessWindow, ALogSinkTakesEveryLineAndNothingIsKept) {
  HeadlessWindow window;
  std::vector<std::string> sunk;
  window.SetLogSink([&sunk](std::string_view line) { sunk.emplace_back(line); });
  window.AppendLog("one");
  window.AppendLog("two");
  EXPECT_EQ(sunk, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(window.GetLogLineCount(), 2);
  EXPECT_EQ(window.LogLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace korvane
