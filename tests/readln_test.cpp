// SPDX-License-Identifier: MIT
#include "interpreter/readln.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "language/line_classifier.h"
#include "language/quaternary_number.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/workbench.h"

namespace korvane {
namespace {

// A run standing on line 2, a declared and holding 1, b undeclared.
class Readln : public ::testing::Test {
 protected:
  // The line number set here comes back as LINE#02 in the expected error texts, so changing it
  // means changing those constants too.
  Readln() : bench(window, files) {
    LoadErrorNames(bench.diagnostics);
    ResetVariables(bench.variables);
    SetVariable(bench.variables, 'a', {0, 0, 0, 0, 0, 1}, 0, 0);
    bench.run.currentLine = 2;
  }

  // Six stored bytes print as 24 base-4 digits, four to a byte with a dot after each group, so {0,
  // 0, 0, 0, 0, 1} ends in 0001.
  std::string Shown(char letter) const {
    return FormatQuaternary(bench.variables.values[LetterIndex(letter)].bytes);
  }
  bool Declared(char letter) const { return bench.variables.declared[LetterIndex(letter)] == 1; }

  // Members are built in declaration order, so the window and the files must stay above the
  // workbench that is constructed from them.
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench;
};

constexpr const char* kInputedA = "MESSAGE: Variable <a> has been inputed";
constexpr const char* kInputedB = "MESSAGE: Variable <b> has been inputed";
constexpr const char* kWrongA = "ERROR#29: LINE#02 VARIABLE:a DESCRIPTION:WRONG_INPUT";
constexpr const char* kWrongB = "ERROR#29: LINE#02 VARIABLE:b DESCRIPTION:WRONG_INPUT";

TEST_F(Readln, TwoLettersAreAskedInOrderAndTheFirstAnswerIsShownAgain) {
  // Answers are queued before the call because ExecuteReadln uses them up while it runs, one for
  // each letter it asks for.
  window.QueueInputAnswer("2");
  window.QueueInputAnswer("13");
  ExecuteReadln(bench, "readln(a,b);");
  // An assertion that stops the test, since the checks below index both openings.
  ASSERT_EQ(window.InputOpenings().size(), 2U);
  EXPECT_EQ(window.InputOpenings()[0].prompt, "Input variable <a> :");
  EXPECT_EQ(window.InputOpenings()[0].shownAnswer, "");
  EXPECT_EQ(window.InputOpenings()[1].prompt, "Input variable <b> :");
  EXPECT_EQ(window.InputOpenings()[1].shownAnswer, "2");
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(window.LogLines(), (std::vector<std::string>{kInputedA, kInputedB}));
  EXPECT_EQ(Shown('a'), "0000.0000.0000.0000.0000.0002.");
  EXPECT_EQ(Shown('b'), "0000.0000.0000.0000.0000.0013.");
}

TEST_F(Readln, EscapeChecksTheAnswerHeldBefore) {
  // At the first opening of a line the held answer is empty: wrong input, a unchanged.
  window.QueueInputAnswer(std::nullopt);
  // The first Escape leaves the held answer empty, so this one fails for b in the same way.
  window.QueueInputAnswer(std::nullopt);
  ExecuteReadln(bench, "readln(a,b);");
  EXPECT_EQ(window.LogLines(), (std::vector<std::string>{kWrongA, kWrongB}));
  EXPECT_EQ(Shown('a'), "0000.0000.0000.0000.0000.0001.");
  EXPECT_FALSE(Declared('b'));

  // At a later opening it is the previous letter's answer, stored again.
  window.ClearLog();
  window.QueueInputAnswer("3");
  window.QueueInputAnswer(std::nullopt);
  ExecuteReadln(bench, "readln(a,b);");
  EXPECT_EQ(window.LogLines(), (std::vector<std::string>{kInputedA, kInputedB}));
  EXPECT_EQ(Shown('b'), "0000.0000.0000.0000.0000.0003.");
  // An accepted answer declares the letter as well as storing its value; the rejected one above
  // left b undeclared.
  EXPECT_TRUE(Declared('b'));
}

TEST_F(Readln, EveryLineStartsWithAnEmptyAnswer) {
  window.QueueInputAnswer("2");
  ExecuteReadln(bench, "readln(a);");
  // Had the 2 outlived its line, this Escape would store it in b and log success.
  window.QueueInputAnswer(std::nullopt);
  ExecuteReadln(bench, "readln(b);");
  // Openings add up across calls, so index 1 is the only opening of the second line.
  EXPECT_EQ(window.InputOpenings()[1].shownAnswer, "");
  EXPECT_EQ(window.LogLines(), (std::vector<std::string>{kInputedA, kWrongB}));
  EXPECT_FALSE(Declared('b'));
}

TEST_F(Readln, AnswersAreCheckedByTheOperandRuleLessTheSingleLetter) {
  struct Case {
    const char* what;
    std::string answer;
    std::string shown;  // "" when rejected: a keeps its 1
  };
  // Up to twenty digits are padded with zeros on the left: twenty 3s fill the last five groups and
  // leave 0000 in front. A full 24 digits pass only when the first group is 0000 or 3333, so 3330
  // fails. The lengths 21, 23 and 25 fail even when all their digits are valid.
  const Case cases[] = {
      {"a digit outside base 4", "5", ""},
      {"base-4 digits", "3", "0000.0000.0000.0000.0000.0003."},
      {"twenty digits", std::string(20, '3'), "0000.3333.3333.3333.3333.3333."},
      {"twenty-one digits", std::string(21, '1'), ""},
      {"twenty-three digits", std::string(23, '0'), ""},
      {"24 digits beginning 0000", std::string(22, '0') + "12", "0000.0000.0000.0000.0000.0012."},
      {"24 digits beginning 3333", "3333" + std::string(18, '0') + "10",
       "3333.0000.0000.0000.0000.0010."},
      {"24 digits beginning otherwise", "3330" + std::string(20, '0'), ""},
      {"25 digits", std::string(25, '0'), ""},
      {"the empty answer", "", ""},
      {"a letter, which only pasting gives", "b", ""},
      {"a letter and a digit", "b1", ""},
      {"a digit and a letter", "1b", ""},
      {"a blank", " 1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window.ClearLog();
    // Each case starts again from 1; otherwise a rejected answer would leave the value of the last
    // accepted case and the check for an unchanged variable would fail.
    SetVariable(bench.variables, 'a', {0, 0, 0, 0, 0, 1}, 0, 0);
    window.QueueInputAnswer(c.answer);
    ExecuteReadln(bench, "readln(a);");
    // An empty string can mark rejection because an accepted value is shown with all its digits
    // and dots.
    if (c.shown.empty()) {
      EXPECT_EQ(window.LogLines(), std::vector<std::string>{kWrongA});
      EXPECT_EQ(Shown('a'), "0000.0000.0000.0000.0000.0001.");
    } else {
      EXPECT_EQ(window.LogLines(), std::vector<std::string>{kInputedA});
      EXPECT_EQ(Shown('a'), c.shown);
    }
  }
}

TEST_F(Readln, ARejectedAnswerIsHeldForTheNextLetter) {
  window.QueueInputAnswer("5");
  window.QueueInputAnswer(std::nullopt);
  ExecuteReadln(bench, "readln(a,b);");
  // Rejection keeps a unchanged but not the held answer: the 5 is offered again for b, and Escape
  // there has it checked and refused a second time.
  EXPECT_EQ(window.InputOpenings()[1].shownAnswer, "5");
  EXPECT_EQ(window.LogLines(), (std::vector<std::string>{kWrongA, kWrongB}));
}

TEST_F(Readln, AnEmptyListAsksNothing) {
  // No answer is queued, as no letter is there to ask for; the line ends without a message of
  // success or error.
  ExecuteReadln(bench, "readln();");
  EXPECT_TRUE(window.InputOpenings().empty());
  EXPECT_TRUE(window.LogLines().empty());
}

}  // namespace
}  // namespace korvane
