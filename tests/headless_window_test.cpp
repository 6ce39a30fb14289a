#include <gtest/gtest.h>

#include <string>

#include "language/line_classifier.h"
#include "window/headless_window.h"

namespace korvane {
namespace {

TEST(HeadlessWindow, LineBreaksAndCounts) {
  HeadlessWindow window;
  EXPECT_EQ(window.GetProgramLineCount(), 1);  // an empty editor has one empty line
  EXPECT_EQ(window.GetProgramLine(0), "");

  window.SetProgramText("if\nif");
  ASSERT_EQ(window.GetProgramLineCount(), 2);
  EXPECT_EQ(window.GetProgramLine(0), "if\r\n");  // followed by a line: CR LF
  EXPECT_EQ(window.GetProgramLine(1), "if");      // the last: no break
  EXPECT_EQ(NormalizeLine(window.GetProgramLine(0)), "if");
  EXPECT_EQ(NormalizeLine(window.GetProgramLine(1)), "");

  window.SetProgramText("a\r\nb\n");  // CR LF or LF; a final break gives an empty last line
  ASSERT_EQ(window.GetProgramLineCount(), 3);
  EXPECT_EQ(window.ProgramLines()[0], "a");
  EXPECT_EQ(window.GetProgramLine(2), "");
  EXPECT_EQ(window.GetProgramLine(3), "");  // outside the text: nothing
  EXPECT_EQ(window.GetProgramLine(-1), "");
}

TEST(HeadlessWindow, LongLinesAreCutTo255WithTheBreak) {
  HeadlessWindow window;
  const std::string l300(300, 'x');
  const std::string l254(254, 'y');
  const std::string l253(253, 'z');
  window.SetProgramText(l300 + "\n" + l254 + "\n" + l253 + "\nab\n" + l300);
  EXPECT_EQ(window.GetProgramLine(0), std::string(255, 'x'));
  EXPECT_EQ(window.GetProgramLine(1), l254 + "\r");
  EXPECT_EQ(window.GetProgramLine(2), l253 + "\r\n");
  // a shorter line read after a long one holds nothing of it
  EXPECT_EQ(window.GetProgramLine(3), "ab\r\n");
  EXPECT_EQ(window.GetProgramLine(4), std::string(255, 'x'));
}

TEST(HeadlessWindow, WholeLineTextHasNoBreakAndNoCut) {
  HeadlessWindow window;
  const std::string l300(300, 'x');
  window.SetProgramText(l300 + "\r\nab\n");
  ASSERT_EQ(window.GetProgramLineCount(), 3);
  EXPECT_EQ(window.GetProgramLineText(0), l300);  // all 300, no CR LF
  EXPECT_EQ(window.GetProgramLineText(1), "ab");
  EXPECT_EQ(window.GetProgramLineText(2), "");
  EXPECT_EQ(window.GetProgramLineText(3), "");  // outside the text
  EXPECT_EQ(window.GetProgramLineText(-1), "");
}

TEST(HeadlessWindow, EveryByteIsKept) {
  HeadlessWindow window;
  std::string text;
  for (int b = 0; b < 256; ++b) {
    if (b != '\n' && b != '\r') text.push_back(static_cast<char>(b));
  }
  window.SetProgramText(text);
  ASSERT_EQ(window.GetProgramLineCount(), 1);
  EXPECT_EQ(window.ProgramLines()[0], text);
}

TEST(HeadlessWindow, LogAndInputQueue) {
  HeadlessWindow window;
  window.AppendLog("one");
  window.AppendLog("two");
  EXPECT_EQ(window.GetLogLineCount(), 2);
  EXPECT_EQ(window.GetLogLine(1), "two");
  window.ClearLog();
  EXPECT_EQ(window.GetLogLineCount(), 0);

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

}  // namespace
}  // namespace korvane
