// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "language/line_classifier.h"
#include "optimizer/analysis.h"
#include "optimizer/expression_table.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/program_reader.h"

namespace korvane {
namespace {

// The table the analysis pass leaves for `text` as the editor holds it.
ExpressionTable Analyze(const std::string& text) {
  HeadlessWindow window;
  window.SetProgramText(text);
  const std::vector<ProgramLine> lines = ReadWholeProgram(window);
  ExpressionTable table;
  ResetExpressionTable(table, window.GetProgramLineCount());
  AnalysisPass(ViewsOf(lines), table);
  return table;
}

// What one line is expected to record.
struct Recorded {
  int line;
  std::string left, operatorText, right;
  int stamp;
};

struct AnalysisCase {
  const char* name;
  std::vector<std::string> body;   // the lines between begin (line 1) and end.
  std::vector<Recorded> recorded;  // every line that records; all others record nothing
};

// Names a case in test output.
void PrintTo(const AnalysisCase& c, std::ostream* os) {
  *os << c.name;
}

class AnalysisTable : public ::testing::TestWithParam<AnalysisCase> {};

TEST_P(AnalysisTable, RecordsCanonicalOperandsAndStamps) {
  const AnalysisCase& c = GetParam();
  std::string text = "var a,b,c,d,e;\nbegin\n";
  for (const std::string& line : c.body) text += line + "\n";
  text += "end.";
  const ExpressionTable table = Analyze(text);
  std::vector<int> expectedLines;
  for (const Recorded& r : c.recorded) {
    expectedLines.push_back(r.line);
    const ExpressionSlot& slot = table.lines[static_cast<std::size_t>(r.line)];
    ASSERT_EQ(slot.recorded, 1) << "line " << r.line;
    EXPECT_EQ(slot.leftOperand, r.left) << "line " << r.line;
    EXPECT_EQ(slot.operatorText, r.operatorText) << "line " << r.line;
    EXPECT_EQ(slot.rightOperand, r.right) << "line " << r.line;
    EXPECT_EQ(slot.stamp, r.stamp) << "line " << r.line;
  }
  std::vector<int> recordedLines;
  for (std::size_t i = 0; i < table.lines.size(); ++i) {
    if (table.lines[i].recorded == 1) recordedLines.push_back(static_cast<int>(i));
  }
  EXPECT_EQ(recordedLines, expectedLines);
}

// Body lines start at index 2; stamps are line indexes of the latest earlier definition.
INSTANTIATE_TEST_SUITE_P(
    Optimizer, AnalysisTable,
    ::testing::Values(
        // Operands of "+" come in byte order, so both lines record a + b; nothing defined a or b.
        AnalysisCase{
            "SwappedSum", {"c:=a+b;", "d:=b+a;"}, {{2, "a", "+", "b", -1}, {3, "a", "+", "b", -1}}},
        // "-" keeps its order.
        AnalysisCase{
            "Difference", {"c:=a-b;", "d:=b-a;"}, {{2, "a", "-", "b", -1}, {3, "b", "-", "a", -1}}},
        // Zeros stripped, then the constant sorts before the letter.
        AnalysisCase{"ZerosAndConstantFirst", {"c:=a+001;"}, {{2, "1", "+", "a", -1}}},
        AnalysisCase{"ZeroConstant", {"c:=0+a;"}, {{2, "0", "+", "a", -1}}},
        // "000" keeps one zero; "0" sorts before "12".
        AnalysisCase{"AllZeros", {"c:=000+0012;"}, {{2, "0", "+", "12", -1}}},
        // A plain byte comparison: "10" sorts before "3".
        AnalysisCase{"ConstantsByBytes", {"c:=10+3;"}, {{2, "10", "+", "3", -1}}},
        // Word operators keep their spaces; shl is not exchanged but its zeros go.
        AnalysisCase{"ShiftLeft", {"c:=a shl 01;"}, {{2, "a", " shl ", "1", -1}}},
        AnalysisCase{"ShiftRight", {"c:=b shr a;"}, {{2, "b", " shr ", "a", -1}}},
        AnalysisCase{
            "AndOrExchange",
            {"c:=b and a;", "d:=2 or b;", "e:=b or 2;"},
            {{2, "a", " and ", "b", -1}, {3, "2", " or ", "b", -1}, {4, "2", " or ", "b", -1}}},
        AnalysisCase{"MinusWithConstant", {"c:=3-a;"}, {{2, "3", "-", "a", -1}}},
        // Two constants: no stamp even where letters were defined.
        AnalysisCase{"TwoConstants", {"readln(a,b);", "c:=1+2;"}, {{3, "1", "+", "2", -1}}},
        // readln defines every letter between its parentheses.
        AnalysisCase{"ReadlnRenews",
                     {"c:=a+b;", "readln(a);", "d:=a+b;"},
                     {{2, "a", "+", "b", -1}, {4, "a", "+", "b", 3}}},
        AnalysisCase{"ConstantRenews",
                     {"c:=a+b;", "a:=1;", "d:=a+b;"},
                     {{2, "a", "+", "b", -1}, {4, "a", "+", "b", 3}}},
        // The target counts as defined only after the stamp is taken.
        AnalysisCase{"SelfAssignment",
                     {"a:=a+b;", "c:=a+b;"},
                     {{2, "a", "+", "b", -1}, {3, "a", "+", "b", 2}}},
        // The stamp is the later of the two operands' definitions.
        AnalysisCase{"LaterOfTwo",
                     {"readln(a);", "readln(b);", "c:=a+b;", "d:=b+a;", "e:=a-d;"},
                     {{4, "a", "+", "b", 3}, {5, "a", "+", "b", 3}, {6, "a", "-", "d", 5}}},
        // Branch statements are never recorded, but they do define their targets (a on 6 and 8).
        AnalysisCase{"BranchesDefine",
                     {"c:=a+b;", "if", "a>b", "then", "a:=b+1", "else", "a:=1;", "d:=a+b;"},
                     {{2, "a", "+", "b", -1}, {9, "a", "+", "b", 8}}},
        // Lines of a kind no rule knows, and conditions, record and define nothing.
        AnalysisCase{"UnknownLines",
                     {"c := a+b;", "a>b", "c:=a+b+c;", "d:=a+b;"},
                     {{5, "a", "+", "b", -1}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(OptimizerAnalysis, DeclarationLineTakesOnlyTheLettersAfterVar) {
  const ExpressionTable table = Analyze("var a,b,a;\nbegin\nend.");
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const bool declared = letter == 'a' || letter == 'b';
    EXPECT_EQ(table.letterFree[LetterIndex(letter)], declared ? 0 : 1) << letter;
  }
}

TEST(OptimizerAnalysis, LineZeroIsReadFromPositionFourWhateverItHolds) {
  // Positions 4 on of "c:=a+b;" are "+b;": only b is taken. The line is still recorded.
  const ExpressionTable table = Analyze("c:=a+b;\nd:=a+b;");
  EXPECT_EQ(table.letterFree[LetterIndex('a')], 1);
  EXPECT_EQ(table.letterFree[LetterIndex('b')], 0);
  EXPECT_EQ(table.letterFree[LetterIndex('c')], 1);
  EXPECT_EQ(table.lines[0].recorded, 1);
  EXPECT_EQ(table.lastDefinition[LetterIndex('c')], 0);
  EXPECT_EQ(table.lastDefinition[LetterIndex('d')], 1);
}

TEST(OptimizerAnalysis, BranchSlotsFollowTheLatestIf) {
  // The if on line 2 makes 5 and 7 branch statements; a second if on line 6 moves them to
  // 9 and 11, so line 7 is an ordinary line again and records.
  const ExpressionTable table =
      Analyze("var a,b,c;\nbegin\nif\na>b\nthen\nc:=a+b\nif\nc:=a+b;\nx\nc:=a-b\nx\nc:=b-a;\nend.");
  EXPECT_EQ(table.lines[5].recorded, 0);
  EXPECT_EQ(table.lines[7].recorded, 1);
  EXPECT_EQ(table.lines[9].recorded, 0);
  EXPECT_EQ(table.lines[11].recorded, 0);
  EXPECT_EQ(table.lastDefinition[LetterIndex('c')], 11);
  // Nothing defined a or b before line 7.
  EXPECT_EQ(table.lines[7].stamp, -1);
}

TEST(OptimizerAnalysis, ABranchDefinesItsFirstCharacterWhateverItsKind) {
  // A readln as a then-statement defines its first character 'r' and its letters; an "x"
  // after "else" defines x.
  const ExpressionTable table = Analyze("var a;\nbegin\nif\na>1\nthen\nreadln(a,b)\nelse\nx\nend.");
  EXPECT_EQ(table.lastDefinition[LetterIndex('r')], 5);
  EXPECT_EQ(table.lastDefinition[LetterIndex('a')], 5);
  EXPECT_EQ(table.lastDefinition[LetterIndex('b')], 5);
  EXPECT_EQ(table.lastDefinition[LetterIndex('x')], 7);
  EXPECT_EQ(table.lastDefinition[LetterIndex('e')], -1);
}

TEST(OptimizerAnalysis, RecordAssignmentGrowsTheTableAndKeepsTheSpareLetter) {
  ExpressionTable table;
  ResetExpressionTable(table, 2);
  table.lastDefinition[LetterIndex('a')] = 4;
  RecordAssignment(table, "a", "b", 'c', "+", 1500);
  ASSERT_EQ(table.lines.size(), 1501U);
  EXPECT_EQ(table.lines[1500].stamp, 4);
  EXPECT_EQ(table.lines[1500].tempLetter, 0);
  EXPECT_EQ(table.lastDefinition[LetterIndex('c')], 1500);
  RecordAssignment(table, "a", "b", '+', "+", 3);  // no letter to define: nothing recorded
  EXPECT_EQ(table.lines[3].recorded, 0);
}

}  // namespace
}  // namespace korvane
