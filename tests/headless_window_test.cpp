// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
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

// The descriptors of this process that name an unlinked file in `folder`.
int UnlinkedFilesIn(const std::string& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (!error && target.starts_with(folder + "/") && target.ends_with(" (deleted)")) ++count;
  }
  return count;
}

// A $TMPDIR that cannot take the log's temporary file sends it to /tmp: the log still leaves
// memory and comes back whole.
TEST(HeadlessWindow, AnUnusableTmpdirSendsTheLogToTmp) {
  const char* const before = std::getenv("TMPDIR");
  const std::string saved = before != nullptr ? before : "";
  struct Case {
    const char* what;
    const char* tmpdir;  // nullptr: unset
  };
  const Case cases[] = {
      {"unset", nullptr},
      {"empty", ""},
      {"missing", "/no/such/folder"},
      {"a file, not a folder", "/proc/self/status"},
  };
  for (const Case& c : cases) {
    if (c.tmpdir == nullptr) {
      ::unsetenv("TMPDIR");
    } else {
      ::setenv("TMPDIR", c.tmpdir, 1);
    }
    const int filesBefore = UnlinkedFilesIn("/tmp");
    HeadlessWindow window;
    const std::string line(1000, 'x');
    const int count = static_cast<int>(2 * SpillingLog::kMemoryLimit / line.size());
    for (int i = 0; i < count; ++i) window.AppendLog(line);
    EXPECT_EQ(UnlinkedFilesIn("/tmp"), filesBefore + 1) << c.what;
    EXPECT_EQ(window.LogWrittenError(), 0) << c.what;
    EXPECT_EQ(window.GetLogLine(count - 1), line) << c.what;
  }
  if (before != nullptr) {
    ::setenv("TMPDIR", saved.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

// A spilled log cut back (as Step Back cuts it) and appended to gives the new lines, never
// what the file held there before, wherever the cut falls and whatever was read just before.
TEST(HeadlessWindow, ASpilledLogCutAndAppendedToGivesTheNewLines) {
  struct Cut {
    int keep;        // lines kept; negative: counted from the end
    int readBefore;  // the line read just before the new one is appended; -1 for none
  };
  const Cut cuts[] = {
      {-1, -1},        // the last line only, nothing read
      {-100, -2},      // a few lines, the line before the cut read (the file's bytes buffered)
      {70000, 69999},  // far back, past a remembered position, the line before read
      {64, 63},        // exactly at a remembered position
      {1, 0},          // all but the first line
  };
  for (const Cut& cut : cuts) {
    HeadlessWindow window;
    std::vector<std::string> lines;
    std::size_t bytes = 0;
    for (int i = 0; bytes <= 2 * SpillingLog::kMemoryLimit; ++i) {
      std::string line =
          "old line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 40), '.');
      bytes += line.size();
      window.AppendLog(line);
      lines.push_back(std::move(line));
    }
    const int count = static_cast<int>(lines.size());
    const int keep = cut.keep < 0 ? count + cut.keep : cut.keep;
    window.TruncateLog(keep);
    lines.resize(static_cast<std::size_t>(keep));
    const int read = cut.readBefore == -2 ? keep - 1 : cut.readBefore;
    if (read >= 0) {
      EXPECT_EQ(window.GetLogLine(read), lines[static_cast<std::size_t>(read)]);
    }
    for (const std::string added : {"new line", "and another"}) {
      window.AppendLog(added);
      lines.emplace_back(added);
    }
    EXPECT_EQ(window.GetLogLineCount(), keep + 2) << keep;
    EXPECT_EQ(window.GetLogLine(keep), "new line") << keep;
    EXPECT_EQ(window.GetLogLine(keep + 1), "and another") << keep;
    EXPECT_EQ(window.GetLogLine(keep - 1), lines[static_cast<std::size_t>(keep - 1)]) << keep;
    EXPECT_EQ(window.LogLines(), lines) << keep;
    EXPECT_EQ(window.LogError(), 0);
  }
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
