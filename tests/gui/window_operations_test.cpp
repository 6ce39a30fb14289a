// The window operations as every pass of the core relies on them, checked on the headless
// window, the desktop panes and the page's window alike: all must give the core the same
// answers.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "desktop/desktop_window.h"
#include "desktop/log_view.h"
#include "desktop/program_editor.h"
#include "desktop/watch_grid.h"
#include "language/line_classifier.h"
#include "web/web_window.h"
#include "window/headless_window.h"
#include "window/program_reader.h"

namespace korvane::desktop {
namespace {

// One implementation of the window operations, with what the tests read back that the
// operations themselves do not give.
class Window {
 public:
  virtual ~Window() = default;
  virtual WindowOperations& Operations() = 0;
  virtual bool IsBlocked() const = 0;
  virtual std::string WatchCell(int row, int column) const = 0;
};

class Headless final : public Window {
 public:
  WindowOperations& Operations() override { return window_; }
  bool IsBlocked() const override { return window_.IsInMemoBlocked(); }
  std::string WatchCell(int row, int column) const override {
    return window_.WatchCell(row, column);
  }

 private:
  HeadlessWindow window_;
};

class Desktop final : public Window {
 public:
  Desktop() : window_(editor_, log_, watch_, nullptr, nullptr) {}
  WindowOperations& Operations() override { return window_; }
  bool IsBlocked() const override { return editor_.isReadOnly(); }
  std::string WatchCell(int row, int column) const override { return watch_.Cell(row, column); }

 private:
  ProgramEditor editor_;
  LogView log_;
  WatchGrid watch_;
  DesktopWindow window_;
};

class Web final : public Window {
 public:
  WindowOperations& Operations() override { return window_; }
  bool IsBlocked() const override { return window_.IsInMemoBlocked(); }
  std::string WatchCell(int row, int column) const override {
    return window_.WatchCell(row, column);
  }

 private:
  web::WebWindow window_{nullptr};
};

struct Kind {
  const char* name;
  std::function<std::unique_ptr<Window>()> make;
};

class WindowOperationsTest : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override { window_ = GetParam().make(); }
  WindowOperations& ops() { return window_->Operations(); }
  std::unique_ptr<Window> window_;
};

TEST_P(WindowOperationsTest, LineBreaksAndCounts) {
  EXPECT_EQ(ops().GetProgramLineCount(), 1);  // an empty editor has one empty line
  EXPECT_EQ(ops().GetProgramLine(0), "");

  ops().SetProgramText("if\nif");
  ASSERT_EQ(ops().GetProgramLineCount(), 2);
  EXPECT_EQ(ops().GetProgramLine(0), "if\r\n");  // followed by a line: CR LF
  EXPECT_EQ(ops().GetProgramLine(1), "if");      // the last: no break

  ops().SetProgramText("a\r\nb\n");  // CR LF or LF; a final break gives an empty last line
  ASSERT_EQ(ops().GetProgramLineCount(), 3);
  EXPECT_EQ(ops().GetProgramLine(0), "a\r\n");
  EXPECT_EQ(ops().GetProgramLine(1), "b\r\n");
  EXPECT_EQ(ops().GetProgramLine(2), "");
  EXPECT_EQ(ops().GetProgramLine(3), "");  // outside the text: nothing
  EXPECT_EQ(ops().GetProgramLine(-1), "");

  ops().SetProgramText("");
  EXPECT_EQ(ops().GetProgramLineCount(), 1);
}

TEST_P(WindowOperationsTest, LongLinesAreCutTo255WithTheBreak) {
  const std::string l300(300, 'x');
  const std::string l254(254, 'y');
  const std::string l253(253, 'z');
  ops().SetProgramText(l300 + "\n" + l254 + "\n" + l253 + "\nab\n" + l300);
  EXPECT_EQ(ops().GetProgramLine(0), std::string(255, 'x'));
  EXPECT_EQ(ops().GetProgramLine(1), l254 + "\r");
  EXPECT_EQ(ops().GetProgramLine(2), l253 + "\r\n");
  // a shorter line read after a long one holds nothing of it
  EXPECT_EQ(ops().GetProgramLine(3), "ab\r\n");
  EXPECT_EQ(ops().GetProgramLine(4), std::string(255, 'x'));
}

// Reading a line as a view, through a buffer that still holds an earlier, longer line, gives
// exactly the line's text cut to 255 characters, for every line and for indexes outside the
// text.
TEST_P(WindowOperationsTest, ReadingIntoABufferGivesTheSameLine) {
  const std::string l300(300, 'x');
  const std::string l254(254, 'y');
  ops().SetProgramText(l300 + "\n" + l254 + "\nab\r\n\na\rb\nlast");
  std::string buffer(400, '#');
  for (int index = -1; index <= ops().GetProgramLineCount(); ++index) {
    const std::string_view line = ops().GetProgramLineView(index, buffer);
    EXPECT_EQ(line, ops().GetProgramLineText(index).substr(0, 255)) << "line " << index;
  }
}

// A line read as a view and normalised is the normalised GetProgramLine, through buffers
// that still hold earlier lines: lines of one or two characters (whose added break keeps
// them), spaces to squeeze, a CR inside a line, the cuts at 254 and 255 characters, an empty
// line, the last line without a break. The whole program read as views gives the texts and
// kinds of ReadWholeProgram.
TEST_P(WindowOperationsTest, ReadingALineAsAViewGivesItsNormalisedText) {
  const std::string l300 = std::string(300, 'x') + " ";
  const std::string l254 = "a:=" + std::string(251, '1');
  ops().SetProgramText("a\nab\n  b:=1 +  2 \n\nc:=2\rx\n" + l300 + "\n" + l254 + "\n" + l254 +
                       " \n x\nend. \nab");
  const int count = ops().GetProgramLineCount();
  std::string buffer(400, '#');
  std::string storage(400, '#');
  for (int index = -1; index <= count; ++index) {
    const std::string_view text = ReadNormalizedLine(ops(), index, count, buffer, storage);
    EXPECT_EQ(text, NormalizeLine(ops().GetProgramLine(index))) << "line " << index;
  }
  std::deque<std::string> kept;
  const std::vector<LineView> views = ReadWholeProgramViews(ops(), kept);
  const std::vector<ProgramLine> lines = ReadWholeProgram(ops());
  ASSERT_EQ(views.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(views[i].text, lines[i].text) << "line " << i;
    EXPECT_EQ(views[i].kind, lines[i].kind) << "line " << i;
  }
}

TEST_P(WindowOperationsTest, EveryByteOfTheProgramIsKept) {
  // Every byte but LF, a CR inside a line included, split over two lines of at most 254.
  std::string low = "x\ry";
  std::string high;
  for (int b = 0; b < 256; ++b) {
    if (b == '\n' || b == '\r') continue;
    (b < 128 ? low : high).push_back(static_cast<char>(b));
  }
  ops().SetProgramText(low + "\n" + high);
  ASSERT_EQ(ops().GetProgramLineCount(), 2);
  EXPECT_EQ(ops().GetProgramLine(0), low + "\r\n");
  EXPECT_EQ(ops().GetProgramLine(1), high);
}

TEST_P(WindowOperationsTest, LogKeepsItsLinesAsGiven) {
  const std::string highBytes = "\xE9\xFF\x01";
  ops().AppendLog("MESSAGE: one");
  ops().AppendLog("tab\there");
  ops().AppendLog(highBytes);
  ops().AppendLog("");
  ASSERT_EQ(ops().GetLogLineCount(), 4);
  EXPECT_EQ(ops().GetLogLine(0), "MESSAGE: one");
  EXPECT_EQ(ops().GetLogLine(1), "tab\there");  // shown expanded, kept with its tab
  EXPECT_EQ(ops().GetLogLine(2), highBytes);
  EXPECT_EQ(ops().GetLogLine(3), "");
  EXPECT_EQ(ops().GetLogLine(4), "");
  ops().ClearLog();
  EXPECT_EQ(ops().GetLogLineCount(), 0);
  ops().ClearLog();  // clearing an empty log leaves it empty
  EXPECT_EQ(ops().GetLogLineCount(), 0);
}

TEST_P(WindowOperationsTest, BlockingAndTheWatchCells) {
  EXPECT_FALSE(window_->IsBlocked());
  ops().SetInMemoBlocked(true);
  EXPECT_TRUE(window_->IsBlocked());
  ops().SetInMemoBlocked(false);
  EXPECT_FALSE(window_->IsBlocked());

  ops().SetWatchCell(0, 0, "Variable");
  ops().SetWatchCell(0, 1, "  Value (in 4-based system)");
  ops().SetWatchCell(26, 0, "   z");
  ops().SetWatchCell(26, 1, "0000.0000.0000.0000.0000.0000.");
  // cells outside the 27 x 2 grid are no cells: nothing happens
  ops().SetWatchCell(27, 0, "x");
  ops().SetWatchCell(-1, 0, "x");
  ops().SetWatchCell(1, 2, "x");
  ops().SetWatchColumnWidth(2, 100);
  EXPECT_EQ(window_->WatchCell(0, 0), "Variable");
  EXPECT_EQ(window_->WatchCell(0, 1), "  Value (in 4-based system)");
  EXPECT_EQ(window_->WatchCell(26, 0), "   z");
  EXPECT_EQ(window_->WatchCell(26, 1), "0000.0000.0000.0000.0000.0000.");
  EXPECT_EQ(window_->WatchCell(1, 0), "");
  ops().SetWatchCell(26, 0, "");
  EXPECT_EQ(window_->WatchCell(26, 0), "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, WindowOperationsTest,
    ::testing::Values(Kind{"Headless", [] { return std::make_unique<Headless>(); }},
                      Kind{"Desktop", [] { return std::make_unique<Desktop>(); }},
                      Kind{"Web", [] { return std::make_unique<Web>(); }}),
    [](const auto& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace korvane::desktop
