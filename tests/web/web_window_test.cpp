// SPDX-License-Identifier: MIT
// The page's window and files: the window in the window-contract suite, and what the page
// needs beyond the window operations (the editor text it hands over and takes back, the
// counters by which it knows what to show again, the files it picks and downloads).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/window_contract.h"
#include "web/page_files.h"
#include "web/web_window.h"
#include "window/headless_window.h"
#include "window/workbench.h"
#include "workbench/commands.h"
#include "workbench/file_commands.h"

namespace korvane::web {
namespace {

class Web {
 public:
  WindowOperations& Operations() { return window_; }
  bool IsBlocked() const { return window_.IsInMemoBlocked(); }
  std::string WatchCell(int row, int column) const { return window_.WatchCell(row, column); }
  // The page hands its editor's text over before every command; an undo in the page's editor
  // hands the text before over again.
  void Edit(std::string_view text) {
    before_ = window_.EditorText();
    window_.SetEditorText(text);
  }
  void Undo() { window_.SetEditorText(before_); }

 private:
  WebWindow window_{nullptr};
  std::string before_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Web, WindowContract, Web);

std::string LineOf(const WebWindow& window, int index) {
  std::string buffer;
  return std::string(window.GetProgramLineView(index, buffer));
}

// The editor's text crosses as the editor shows it: only LF ends a line, so a CR the user
// typed at the end of a line (shown as its symbol) stays a byte of that line, and every
// empty line stays, the last one included.
TEST(WebWindow, TakesAndGivesTheEditorTextByteForByte) {
  WebWindow window(nullptr);
  const std::string text = std::string("a\r\n\nb\x00\xE9\r", 8) + "\n\n";
  window.SetEditorText(text);
  ASSERT_EQ(window.GetProgramLineCount(), 5);
  EXPECT_EQ(LineOf(window, 0), "a\r");
  EXPECT_EQ(LineOf(window, 2), std::string("b\x00\xE9\r", 4));
  EXPECT_EQ(window.EditorText(), text);
  // SetProgramText, the core's, takes CR LF as one break, as every window does.
  window.SetProgramText("a\r\nb");
  EXPECT_EQ(window.EditorText(), "a\nb");
}

TEST(WebWindow, CountsTheCommandsReplacementsAndTheLogsFloor) {
  WebWindow window(nullptr);
  window.SetEditorText("typed");  // the page's own text is no replacement
  EXPECT_EQ(window.ProgramReplacements(), 0U);
  window.SetProgramText("var a;");
  window.SetProgramText("var a;");
  EXPECT_EQ(window.ProgramReplacements(), 2U);
  for (const char* line : {"one", "two", "three"}) window.AppendLog(line);
  // Each row: how the log changes after a take, and the floor the next take gives.
  struct Case {
    const char* what;
    void (*change)(WebWindow&);
    int floor;
  };
  const Case cases[] = {
      {"lines appended only: all three held before them stay", [](WebWindow&) {}, 0},
      {"nothing changed since the take: all three stay", [](WebWindow&) {}, 3},
      {"a cut to as many lines as it holds cuts nothing", [](WebWindow& w) { w.TruncateLog(3); },
       3},
      {"a cut to one line, then two appended: one stays",
       [](WebWindow& w) {
         w.TruncateLog(1);
         w.AppendLog("four");
         w.AppendLog("five");
       },
       1},
      {"emptied and refilled: none stays",
       [](WebWindow& w) {
         w.ClearLog();
         w.AppendLog("six");
       },
       0},
  };
  for (const Case& c : cases) {
    c.change(window);
    EXPECT_EQ(window.TakeLogFloor(), c.floor) << c.what;
  }
  EXPECT_EQ(window.GetLogLineCount(), 1);
}

// The chooser gives the name the page queued once, then cancels; the question goes to the
// page's asker with the prompt and the held answer, and without an asker it is dismissed.
TEST(WebWindow, AnswersTheModalBoxesFromThePage) {
  std::string asked;
  WebWindow window([&asked](std::string_view prompt, std::string& answer) {
    asked = std::string(prompt) + "|" + answer;
    answer = "12";
    return true;
  });
  window.QueueChooserAnswer("prog");
  EXPECT_EQ(window.ChooseFile("Save Korvane File", "Korvane File (*.kvn)", "*.kvn"), "prog");
  EXPECT_EQ(window.ChooseFile("Save Korvane File", "Korvane File (*.kvn)", "*.kvn"), std::nullopt);
  std::string answer = "3";
  EXPECT_TRUE(window.ShowVarInputDialog("Input variable <a> :", answer));
  EXPECT_EQ(asked, "Input variable <a> :|3");
  EXPECT_EQ(answer, "12");

  WebWindow silent(nullptr);
  EXPECT_FALSE(silent.ShowVarInputDialog("Input variable <a> :", answer));
  EXPECT_EQ(answer, "12");
}

// A picked file is read by the rule of a file on the disk (a line of 300 characters gives
// two, CR LF or LF ends a line), once, and only under its own name; the saves give the
// bytes the disk's files get, in order, with the failure of a name that names a folder.
TEST(PageFiles, ReadsAPickedFileAndKeepsWhatTheSavesWrote) {
  const std::string bytes = "var a;\r\n" + std::string(300, 'b') + "\nend.";
  PageFiles files;
  files.HoldPicked("prog.kvn", bytes);
  EXPECT_EQ(files.ReadProgram("other.kvn").reason, "no such file or folder");
  const ProgramFileRead read = files.ReadProgram("prog.kvn");
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.lineCount, 4);
  EXPECT_EQ(read.text, "var a;\n" + std::string(254, 'b') + "\n" + std::string(46, 'b') + "\nend.");
  EXPECT_FALSE(files.ReadProgram("prog.kvn").ok);  // read once

  // Save Text and Save Log over the page's files: the bytes a file on the disk gets.
  HeadlessWindow window;
  Workbench bench(window, files);
  window.SetProgramText(read.text);
  window.QueueChooserAnswer("copy");
  window.QueueChooserAnswer("sub/copy.kvn");
  window.QueueChooserAnswer("log");
  RunCommand(bench, CommandId::kSaveText);
  RunCommand(bench, CommandId::kSaveText);
  RunCommand(bench, CommandId::kSaveLog);
  EXPECT_EQ(window.GetLogLine(1),
            "MESSAGE: File has not been saved: sub/copy.kvn (no such folder)");
  const std::vector<PageFiles::Saved> saved = files.TakeSaved();
  ASSERT_EQ(saved.size(), 2U);
  EXPECT_EQ(saved[0].name, "copy.kvn");
  EXPECT_EQ(saved[0].bytes,
            "var a;\r\n" + std::string(254, 'b') + "\r\n" + std::string(46, 'b') + "\r\nend.\r\n");
  EXPECT_EQ(saved[1].name, "log.kvj");
  EXPECT_EQ(saved[1].bytes,
            "MESSAGE: File has been saved: copy.kvn\r\n"
            "MESSAGE: File has not been saved: sub/copy.kvn (no such folder)\r\n"
            "MESSAGE: Log has been saved: log.kvj\r\n");
  EXPECT_TRUE(files.TakeSaved().empty());
}

// The bytes a link holds are the bytes Save Text writes, for every kind of line: each row an
// editor text, as the page hands it over.
TEST(ProgramFileBytes, AreTheBytesSaveTextWrites) {
  const std::string cases[] = {
      "var a;\nbegin\nend.",                    // plain lines
      "",                                       // an empty text: one empty line
      std::string("a\x00\x7f\x80\xff\n\n", 7),  // every kind of byte, empty lines after
      "ab\rcd\nx",                              // a CR inside a line: the file keeps what is before
      std::string(300, 'q'),                    // a line longer than a read keeps whole
  };
  for (const std::string& text : cases) {
    WebWindow window(nullptr);
    PageFiles files;
    Workbench bench(window, files);
    window.SetEditorText(text);
    window.QueueChooserAnswer("p.kvn");
    RunCommand(bench, CommandId::kSaveText);
    const std::vector<PageFiles::Saved> saved = files.TakeSaved();
    ASSERT_EQ(saved.size(), 1U) << text;
    EXPECT_EQ(ProgramFileBytes(window), saved[0].bytes) << text;
  }
}

}  // namespace
}  // namespace korvane::web
