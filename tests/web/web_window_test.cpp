// The page's window beyond the window operations: the editor text it is handed and gives
// back, and the counters by which the page knows what to show again.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "web/web_window.h"

namespace korvane::web {
namespace {

// The editor's text crosses as the editor shows it: only LF ends a line, so a CR the user
// typed at the end of a line (shown as its symbol) stays a byte of that line, and every
// empty line stays, the last one included.
TEST(WebWindow, TakesAndGivesTheEditorTextByteForByte) {
  WebWindow window(nullptr);
  const std::string text = std::string("a\r\n\nb\x00\xE9\r", 8) + "\n\n";
  window.SetEditorText(text);
  ASSERT_EQ(window.GetProgramLineCount(), 5);
  EXPECT_EQ(window.GetProgramLine(0), "a\r\r\n");  // its own CR, then the break
  EXPECT_EQ(window.GetProgramLineText(2), std::string("b\x00\xE9\r", 4));
  EXPECT_EQ(window.EditorText(), text);
  // SetProgramText, the core's, takes CR LF as one break, as every window does.
  window.SetProgramText("a\r\nb");
  EXPECT_EQ(window.EditorText(), "a\nb");
}

TEST(WebWindow, CountsTheCommandsReplacementsAndTheLogsEmptyings) {
  WebWindow window(nullptr);
  window.SetEditorText("typed");  // the page's own text is no replacement
  EXPECT_EQ(window.ProgramReplacements(), 0U);
  window.SetProgramText("var a;");
  window.SetProgramText("var a;");
  EXPECT_EQ(window.ProgramReplacements(), 2U);
  window.AppendLog("MESSAGE: one");
  window.ClearLog();
  window.ClearLog();
  EXPECT_EQ(window.LogClears(), 2U);
  EXPECT_EQ(window.GetLogLineCount(), 0);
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

}  // namespace
}  // namespace korvane::web
