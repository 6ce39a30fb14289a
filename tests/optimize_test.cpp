// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "interpreter/run_state.h"
#include "language/limits.h"
#include "language/line_classifier.h"
#include "optimizer/optimize.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/workbench.h"
#include "workbench/commands.h"

namespace korvane {
namespace {

constexpr const char* kOptimized = "MESSAGE: Program has been optimized";
constexpr const char* kMergeError = "ERROR#30: LINE#__ VARIABLE:_ DESCRIPTION:OPTIMIZATION_ERROR";

// "var a,b,...,z;": every letter declared.
std::string AllLettersDeclared() {
  std::string line = "var ";
  for (char c = 'a'; c <= 'z'; ++c) {
    if (c != 'a') line += ',';
    line += c;
  }
  return line + ";";
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
  return text;
}

// The log an Optimize command writes when `errors` pairs find no spare letter (no run).
std::vector<std::string> LogWithErrors(int errors) {
  std::vector<std::string> log(static_cast<std::size_t>(errors), kMergeError);
  log.emplace_back(kOptimized);
  return log;
}

struct Optimized {
  std::string text;  // the editor's lines afterwards, joined by LF
  std::vector<std::string> log;
};

Optimized OptimizeText(const std::string& text) {
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  window.SetProgramText(text);
  EXPECT_TRUE(Optimize(bench));
  return {Joined(window.ProgramLines()), window.LogLines()};
}

struct RewriteCase {
  const char* name;
  std::string before;
  std::string after;
  int mergeErrors;
};

// Names a case in test output.
void PrintTo(const RewriteCase& c, std::ostream* os) {
  *os << c.name;
}

class Rewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(Rewrite, GivesTheOptimizedTextAndLog) {
  const RewriteCase& c = GetParam();
  const Optimized result = OptimizeText(c.before);
  EXPECT_EQ(result.text, c.after);
  EXPECT_EQ(result.log, LogWithErrors(c.mergeErrors));
}

const std::string kAll = AllLettersDeclared();
const std::string kAllButZ = kAll.substr(0, kAll.size() - 3) + ";";

INSTANTIATE_TEST_SUITE_P(
    Optimizer, Rewrite,
    ::testing::Values(
        // The worked example: both lines record a + b stamped by the readln line.
        RewriteCase{
            "WorkedExample", "var e,d,c,b,a;\nbegin\nreadln(a,b);\nc:=a+b;\nd:=b+a;\ne:=c+d;\nend.",
            "var a,b,c,d,e,z;\nbegin\nreadln(a,b);\nz:=a+b;\nc:=z;\nd:=z;\ne:=c+d;\nend.", 0},
        // Nothing repeated: lines only normalised (the unknown "c:=a+b ;" too), the
        // declaration sorted without the doubled a.
        RewriteCase{"NothingRepeated", "var c,a,b,a;\n  begin\nreadln(a,  b);\nc:=a+b ;\n  end.  ",
                    "var a,b,c;\nbegin\nreadln(a, b);\nc:=a+b ;\nend.", 0},
        RewriteCase{"EmptyEditor", "", "var ;", 0},
        RewriteCase{"ThreeEqual",
                    "var a,b,c,d,e;\nbegin\nreadln(a,b);\nc:=a+b;\nd:=a+b;\ne:=b+a;\nend.",
                    "var a,b,c,d,e,z;\nbegin\nreadln(a,b);\nz:=a+b;\nc:=z;\nd:=z;\ne:=z;\nend.", 0},
        // The computing line carries the canonical operands, not the first line's own.
        RewriteCase{"CanonicalComputingLine", "var a,b,c,d;\nbegin\nc:=b+a;\nd:=a+b;\nend.",
                    "var a,b,c,d,z;\nbegin\nz:=a+b;\nc:=z;\nd:=z;\nend.", 0},
        RewriteCase{"ZDeclared", "var a,b,c,d,z;\nbegin\nc:=a+b;\nd:=a+b;\nend.",
                    "var a,b,c,d,y,z;\nbegin\ny:=a+b;\nc:=y;\nd:=y;\nend.", 0},
        // Two groups: the one whose first line comes first gets z.
        RewriteCase{
            "TwoGroups",
            "var a,b,c,d,e,f;\nbegin\nreadln(a,b);\nc:=a-b;\nd:=a+b;\ne:=a-b;\nf:=b+a;\nend.",
            "var "
            "a,b,c,d,e,f,y,z;\nbegin\nreadln(a,b);\nz:=a-b;\nc:=z;\ny:=a+b;\nd:=y;\ne:=z;\nf:=y;"
            "\nend.",
            0},
        // The declared y is skipped: z, then x.
        RewriteCase{
            "DeclaredLetterSkipped",
            "var a,b,c,d,e,f,y;\nbegin\nreadln(a,b);\nc:=a-b;\nd:=a+b;\ne:=a-b;\nf:=b+a;\nend.",
            "var "
            "a,b,c,d,e,f,x,y,z;\nbegin\nreadln(a,b);\nz:=a-b;\nc:=z;\nx:=a+b;\nd:=x;\ne:=z;\nf:=x;"
            "\nend.",
            0},
        // The constant assignment to an operand renews the stamp; one to another letter does not.
        RewriteCase{"OperandRenewed", "var a,b,c,d;\nbegin\nc:=a+b;\na:=1;\nd:=a+b;\nend.",
                    "var a,b,c,d;\nbegin\nc:=a+b;\na:=1;\nd:=a+b;\nend.", 0},
        RewriteCase{"OtherLetterRenewed", "var a,b,c,d,e;\nbegin\nc:=a+b;\ne:=1;\nd:=a+b;\nend.",
                    "var a,b,c,d,e,z;\nbegin\nz:=a+b;\nc:=z;\ne:=1;\nd:=z;\nend.", 0},
        // Branch statements are never merged; the if-block moves down by the computing line.
        RewriteCase{
            "BranchesNeverMerged",
            "var a,b,c,d;\nbegin\nc:=a+b;\nif\na>b\nthen\nd:=a+b\nelse\nd:=b+a;\nc:=a+b;\nend.",
            "var "
            "a,b,c,d,z;\nbegin\nz:=a+b;\nc:=z;\nif\na>b\nthen\nd:=a+b\nelse\nd:=b+a;\nc:=z;\nend.",
            0},
        // A branch statement that assigns an operand renews the stamp after the block.
        RewriteCase{"BranchRenewsOperand",
                    "var a,b,c,d;\nbegin\nc:=a+b;\nif\na>b\nthen\na:=1\nelse\na:=2;\nd:=a+b;\nend.",
                    "var a,b,c,d;\nbegin\nc:=a+b;\nif\na>b\nthen\na:=1\nelse\na:=2;\nd:=a+b;\nend.",
                    0},
        RewriteCase{"AllLettersTwoEqual", kAll + "\nbegin\nreadln(a,b);\nc:=a+b;\nd:=b+a;\nend.",
                    kAll + "\nbegin\nreadln(a,b);\nc:=a+b;\nd:=b+a;\nend.", 1},
        RewriteCase{"AllLettersThreeEqual",
                    kAll + "\nbegin\nreadln(a,b);\nc:=a+b;\nd:=a+b;\ne:=a+b;\nend.",
                    kAll + "\nbegin\nreadln(a,b);\nc:=a+b;\nd:=a+b;\ne:=a+b;\nend.", 3},
        // One letter free: the first group takes it, the second has one pair without a
        // letter and keeps its own text.
        RewriteCase{"LettersRunOut",
                    kAllButZ + "\nbegin\nreadln(a,b);\nc:=a-b;\nd:=a+b;\ne:=a-b;\nf:=b+a;\nend.",
                    kAll + "\nbegin\nreadln(a,b);\nz:=a-b;\nc:=z;\nd:=a+b;\ne:=z;\nf:=b+a;\nend.",
                    1},
        RewriteCase{"LastLineEmptyKept", "var a,b,c;\nbegin\nc:=a+b;\nend.\n",
                    "var a,b,c;\nbegin\nc:=a+b;\nend.\n", 0},
        // Line 0 is replaced whatever it held (only b stands after its position 4) and never
        // joins a group, though it records the same expression.
        RewriteCase{"LineZeroNeverGrouped", "c:=a+b;\nd:=a+b;\ne:=a+b;",
                    "var b,z;\nz:=a+b;\nd:=z;\ne:=z;", 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Optimize, OptimizedTextOptimizesToItself) {
  const Optimized once =
      OptimizeText("var e,d,c,b,a;\nbegin\nreadln(a,b);\nc:=a+b;\nd:=b+a;\ne:=c+d;\nend.");
  EXPECT_EQ(OptimizeText(once.text).text, once.text);
}

TEST(Optimize, ALongLineComesBackAsItsFirst255CharactersNormalized) {
  // The first line's 260 spaces and "junk" lie beyond character 255, so what remains is a
  // recorded c:=a+b; that merges with the next line.
  const std::string text = "var a,b,c,d;\nbegin\nc:=a+b;" + std::string(260, ' ') +
                           "junk\nd:=a+b;\n" + std::string(300, 'q') + "\nend.";
  const Optimized result = OptimizeText(text);
  EXPECT_EQ(result.text,
            "var a,b,c,d,z;\nbegin\nz:=a+b;\nc:=z;\nd:=z;\n" + std::string(255, 'q') + "\nend.");
  EXPECT_EQ(result.log, LogWithErrors(0));
}

TEST(Optimize, DuringARunStopsItFirst) {
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  window.SetProgramText("var a,b,c,d;\nbegin\nreadln(a,b);\nc:=a+b;\nd:=a+b;\nend.");
  bench.run.currentLine = -1;
  StartProgram(bench);
  bench.run.currentLine = 3;  // as three further Execute presses leave it
  window.ClearLog();
  ASSERT_TRUE(RunCommand(bench, CommandId::kOptimize).carriedOut);
  EXPECT_EQ(window.LogLines(),
            (std::vector<std::string>{
                "MESSAGE: The program has been stopped on the line #03 REASON: OPTIMIZATION",
                "MESSAGE: InMemo has been unblocked", kOptimized}));
  EXPECT_FALSE(IsRunning(bench.run));
  EXPECT_FALSE(window.IsInMemoBlocked());
  EXPECT_EQ(Joined(window.ProgramLines()),
            "var a,b,c,d,z;\nbegin\nreadln(a,b);\nz:=a+b;\nc:=z;\nd:=z;\nend.");
}

TEST(Optimize, WhileIdleLeavesRunAndVariablesAlone) {
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  window.SetProgramText("var a;\nbegin\na:=1;\nend.");
  bench.run.lineCount = 9;
  SetVariable(bench.variables, 'q', {0, 0, 0, 0, 0, 5}, 1, 0);
  Optimize(bench);
  EXPECT_EQ(window.LogLines(), LogWithErrors(0));
  EXPECT_EQ(bench.run.currentLine, -2);
  EXPECT_EQ(bench.run.lineCount, 9);
  EXPECT_EQ(bench.variables.declared[LetterIndex('q')], 1);
  EXPECT_EQ(bench.variables.values[LetterIndex('q')].bytes[5], 5);
  EXPECT_EQ(bench.variables.values[LetterIndex('q')].carry, 1);
}

// A program of `lines` lines: the declaration, begin, "e:=1;" filling, end.; with c:=a+b; on
// line `first` and d:=a+b; on line `second`.
std::string LongProgram(int lines, int first, int second) {
  std::string text = "var a,b,c,d,e;\nbegin\n";
  for (int i = 2; i < lines - 1; ++i) {
    text += i == first ? "c:=a+b;\n" : i == second ? "d:=a+b;\n" : "e:=1;\n";
  }
  return text + "end.";
}

TEST(Optimize, TreatsEveryLineOfTheLongestProgramAlike) {
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  // One line short of the most, so that the spare letter's line fits.
  window.SetProgramText(LongProgram(kMaxProgramLines - 1, 1500, 32000));
  ASSERT_TRUE(Optimize(bench));
  const std::vector<std::string>& lines = window.ProgramLines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kMaxProgramLines));
  EXPECT_EQ(lines[0], "var a,b,c,d,e,z;");
  EXPECT_EQ(lines[1500], "z:=a+b;");
  EXPECT_EQ(lines[1501], "c:=z;");
  EXPECT_EQ(lines[32001], "d:=z;");
  EXPECT_EQ(lines.back(), "end.");
  EXPECT_EQ(window.LogLines(), LogWithErrors(0));
}

// A program of `lines` lines in which each of `groups` expressions over a to j is computed on
// two lines, so that Optimize takes a spare letter, and a line, for each.
std::string ProgramOfGroups(int lines, int groups) {
  std::string text = "var a,b,c,d,e,f,g,h,i,j;\nbegin\n";
  int written = 2;
  // Each sum of two letters of a to h is another expression: 28 of them.
  for (char x = 'a'; x < 'h' && written < 2 + 2 * groups; ++x) {
    for (char y = static_cast<char>(x + 1); y <= 'h' && written < 2 + 2 * groups; ++y) {
      const std::string sum = std::string{x, '+', y};
      for (const char letter : {'i', 'j'}) {
        text += letter;
        text += ":=";
        text += sum;
        text += ";\n";
      }
      written += 2;
    }
  }
  for (; written < lines - 1; ++written) text += "i:=1;\n";
  return text + "end.";
}

// Optimize never leaves more lines than a program may have: a result over the limit is not
// put in the editor, and the log says why instead of "Program has been optimized".
TEST(Optimize, AResultOverTheLineLimitLeavesTheTextAsItWas) {
  struct Case {
    const char* what;
    int lines;
    int groups;  // each adds a line to the optimized text
    bool optimized;
  };
  const Case cases[] = {
      {"one spare letter, one line short of the most", kMaxProgramLines - 1, 1, true},
      {"one spare letter in the longest program", kMaxProgramLines, 1, false},
      {"sixteen spare letters, sixteen lines short", kMaxProgramLines - 16, 16, true},
      {"sixteen spare letters, fifteen lines short", kMaxProgramLines - 15, 16, false},
      {"sixteen spare letters in the longest program", kMaxProgramLines, 16, false},
  };
  for (const Case& c : cases) {
    HeadlessWindow window;
    MemoryFiles files;
    Workbench bench(window, files);
    window.SetProgramText(ProgramOfGroups(c.lines, c.groups));
    ASSERT_EQ(window.GetProgramLineCount(), c.lines) << c.what;
    const std::vector<std::string> before = window.ProgramLines();
    EXPECT_EQ(Optimize(bench), c.optimized) << c.what;
    if (c.optimized) {
      EXPECT_EQ(window.GetProgramLineCount(), c.lines + c.groups) << c.what;
      EXPECT_EQ(window.LogLines(), LogWithErrors(0)) << c.what;
      continue;
    }
    EXPECT_EQ(window.ProgramLines(), before) << c.what;
    EXPECT_EQ(window.LogLines(),
              std::vector<std::string>{"MESSAGE: The optimized text would have " +
                                       std::to_string(c.lines + c.groups) +
                                       " lines, more than the 32767 a program may have; it has "
                                       "not been optimized"})
        << c.what;
  }
}

TEST(Optimize, RefusesATextBeyondTheLineLimitWithoutStoppingTheRun) {
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  const std::string text = LongProgram(kMaxProgramLines + 5, 10, 20);
  window.SetProgramText(text);
  const std::vector<std::string> before = window.ProgramLines();
  bench.run.currentLine = 7;
  window.SetInMemoBlocked(true);
  EXPECT_FALSE(Optimize(bench));
  EXPECT_EQ(window.LogLines(),
            (std::vector<std::string>{"MESSAGE: The text has 32772 lines, more than the 32767 a "
                                      "program may have; it has not been optimized"}));
  EXPECT_EQ(window.ProgramLines(), before);
  EXPECT_EQ(bench.run.currentLine, 7);
  EXPECT_TRUE(window.IsInMemoBlocked());
}

// A program with all 26 letters declared and the given numbers of lines computing a+b and
// a-b, all stamped by one readln line.
std::string UnmergeableProgram(int sums, int differences) {
  std::string text = AllLettersDeclared() + "\nbegin\nreadln(a,b);\n";
  for (int i = 0; i < sums; ++i) text += "c:=a+b;\n";
  for (int i = 0; i < differences; ++i) text += "d:=a-b;\n";
  return text + "end.";
}

TEST(Optimize, ShowsAtMostAThousandMergeErrors) {
  // 50 equal lines give 50*49/2 = 1225 pairs: 1000 lines and a count of the other 225.
  Optimized result = OptimizeText(UnmergeableProgram(50, 0));
  std::vector<std::string> expected = LogWithErrors(1000);
  expected.insert(expected.end() - 1, "MESSAGE: 225 more OPTIMIZATION_ERROR lines are not shown");
  EXPECT_EQ(result.log, expected);

  // 45*44/2 + 5*4/2 = 990 + 10: exactly 1000 pairs over two groups, all shown, no count.
  EXPECT_EQ(OptimizeText(UnmergeableProgram(45, 5)).log, LogWithErrors(1000));

  // 46*45/2 + 2*1/2 = 1035 + 1: 36 not shown.
  result = OptimizeText(UnmergeableProgram(46, 2));
  expected = LogWithErrors(1000);
  expected.insert(expected.end() - 1, "MESSAGE: 36 more OPTIMIZATION_ERROR lines are not shown");
  EXPECT_EQ(result.log, expected);
}

TEST(Optimize, CountsEveryFailedPairOfTheLongestProgram) {
  // 32763 equal lines without a letter (with the declaration, begin, readln and end. the
  // text has 32767 lines): 32763*32762/2 = 536690703 pairs, 1000 of them shown.
  const Optimized result = OptimizeText(UnmergeableProgram(kMaxProgramLines - 4, 0));
  ASSERT_EQ(result.log.size(), 1002U);
  EXPECT_EQ(result.log[999], kMergeError);
  EXPECT_EQ(result.log[1000], "MESSAGE: 536689703 more OPTIMIZATION_ERROR lines are not shown");
}

}  // namespace
}  // namespace korvane
