// SPDX-License-Identifier: MIT
// The merge pass groups lines through a hash map; these tests hold it to the walk over every
// pair of lines that it replaces, on many generated programs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "optimizer/analysis.h"
#include "optimizer/optimize.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/program_reader.h"

namespace korvane {
namespace {

// The merge pass as the walk over every pair: each line i from 1 on that has no spare letter
// yet and is recorded heads a scan of every later line j; a match gets i's letter, or, when
// i has none, the highest free letter for both, or, when no letter is free, one error line.
// Returns the number of error lines.
std::int64_t PairwiseMerge(ExpressionTable& table, int lineCount) {
  std::int64_t errors = 0;
  for (int i = 1; i < lineCount; ++i) {
    ExpressionSlot& head = table.lines[static_cast<std::size_t>(i)];
    if (head.tempLetter != 0 || head.recorded != 1) continue;
    for (int j = i + 1; j < lineCount; ++j) {
      ExpressionSlot& other = table.lines[static_cast<std::size_t>(j)];
      const bool match = other.recorded == 1 && other.leftOperand == head.leftOperand &&
                         other.rightOperand == head.rightOperand &&
                         other.operatorText == head.operatorText && other.stamp == head.stamp;
      if (!match) continue;
      if (head.tempLetter != 0) {
        other.tempLetter = head.tempLetter;
        continue;
      }
      int k = 26;
      while (k >= 1 && table.letterFree[static_cast<std::size_t>(k)] != 1) --k;
      if (k >= 1) {
        head.tempLetter = static_cast<char>(k + 0x60);
        other.tempLetter = head.tempLetter;
        table.letterFree[static_cast<std::size_t>(k)] = 0;
      } else {
        ++errors;
      }
    }
  }
  return errors;
}

// Programs built to have many equal expressions, stamps that differ and agree, if-blocks,
// lines no rule knows, and declarations that leave from none to all letters free.
class ProgramGenerator {
 public:
  explicit ProgramGenerator(unsigned seed) : random_(seed) {}

  std::string Next() {
    std::string text = Declaration() + "\nbegin\n";
    const int lines = Pick(0, 3) == 0 ? Pick(0, 12) : Pick(10, 400);
    for (int i = 0; i < lines; ++i) text += Statement() + "\n";
    return text + "end.";
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  char Letter(int upTo) { return static_cast<char>('a' + Pick(0, upTo)); }

  std::string Declaration() {
    // Keep each letter with a probability that ranges from none to all.
    const int keep = Pick(0, 10);
    std::string line = "var ";
    for (char c = 'a'; c <= 'z'; ++c) {
      if (Pick(0, 9) < keep) line += std::string(line.size() > 4 ? "," : "") + c;
    }
    return line + ";";
  }

  std::string Operand() {
    static const std::vector<std::string> kOperands = {"a",  "b",   "c",  "d", "0",   "1",
                                                       "01", "001", "10", "2", "000", "e"};
    return kOperands[static_cast<std::size_t>(Pick(0, static_cast<int>(kOperands.size()) - 1))];
  }

  std::string TwoOperand() {
    static const std::vector<std::string> kOperators = {"+",    "-",     " and ",
                                                        " or ", " shl ", " shr "};
    // Few operators and operands make equal expressions frequent.
    const std::string& op = kOperators[static_cast<std::size_t>(Pick(0, Pick(0, 1) == 0 ? 1 : 5))];
    return std::string(1, Letter(7)) + ":=" + Operand() + op + Operand();
  }

  std::string Statement() {
    switch (Pick(0, 19)) {
      case 0:
        return "readln(" + std::string(1, Letter(4)) + "," + std::string(1, Letter(4)) + ");";
      case 1:
      case 2:
        return std::string(1, Letter(5)) + ":=" + Operand() + ";";
      case 3:
        return "if\na>b\nthen\n" + TwoOperand() + "\nelse\n" + TwoOperand() + ";";
      case 4:
        return Pick(0, 1) == 0 ? "c := a+b;" : "if";
      default:
        return TwoOperand() + ";";
    }
  }

  std::mt19937 random_;
};

TEST(OptimizerMerge, GroupsExactlyAsThePairwiseWalk) {
  ProgramGenerator generator(20240611U);
  int programsWithGroups = 0;
  int programsWithErrors = 0;
  for (int n = 0; n < 600; ++n) {
    const std::string text = generator.Next();
    HeadlessWindow window;
    window.SetProgramText(text);
    const int lineCount = window.GetProgramLineCount();
    ExpressionTable hashed;
    ResetExpressionTable(hashed, lineCount);
    AnalysisPass(ViewsOf(ReadWholeProgram(window)), hashed);
    ExpressionTable pairwise = hashed;

    const std::int64_t hashedErrors = MergePass(hashed, lineCount);
    const std::int64_t pairwiseErrors = PairwiseMerge(pairwise, lineCount);
    ASSERT_EQ(hashedErrors, pairwiseErrors) << text;
    ASSERT_EQ(hashed.letterFree, pairwise.letterFree) << text;
    for (int i = 0; i < lineCount; ++i) {
      ASSERT_EQ(hashed.lines[static_cast<std::size_t>(i)].tempLetter,
                pairwise.lines[static_cast<std::size_t>(i)].tempLetter)
          << "line " << i << " of\n"
          << text;
    }
    bool grouped = false;
    for (const ExpressionSlot& slot : hashed.lines) grouped = grouped || slot.tempLetter != 0;
    programsWithGroups += grouped ? 1 : 0;
    programsWithErrors += hashedErrors > 0 ? 1 : 0;
  }
  // The generator must reach both outcomes for the comparison to mean something.
  EXPECT_GT(programsWithGroups, 100);
  EXPECT_GT(programsWithErrors, 50);
}

TEST(OptimizerMerge, LeavesLineZeroAndUnrecordedLinesOutOfGroups) {
  // Hand-made slots: line 0 and line 2 share the key of lines 1 and 3 but line 0 never joins
  // a group and line 2 is not recorded; line 4 differs only in its stamp.
  ExpressionTable table;
  ResetExpressionTable(table, 5);
  for (ExpressionSlot& slot : table.lines) {
    slot = {"a", "b", 'c', "+", 0, 3, 1};
  }
  table.lines[2].recorded = 0;
  table.lines[4].stamp = 2;
  table.letterFree[26] = 0;
  EXPECT_EQ(MergePass(table, 5), 0);
  EXPECT_EQ(table.lines[0].tempLetter, 0);
  EXPECT_EQ(table.lines[1].tempLetter, 'y');
  EXPECT_EQ(table.lines[2].tempLetter, 0);
  EXPECT_EQ(table.lines[3].tempLetter, 'y');
  EXPECT_EQ(table.lines[4].tempLetter, 0);
  EXPECT_EQ(table.letterFree[25], 0);
}

}  // namespace
}  // namespace korvane
