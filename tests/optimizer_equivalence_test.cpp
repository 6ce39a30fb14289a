// SPDX-License-Identifier: MIT
// Optimize must not change what a program computes: on many generated programs that pass
// Syntax Check, the original and the optimized text, run to their end with the same answers,
// leave the same value in every letter the original declared, and the optimized text still
// passes Syntax Check.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "checker/syntax_check.h"
#include "interpreter/executor.h"
#include "interpreter/run_state.h"
#include "language/line_classifier.h"
#include "optimizer/optimize.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/workbench.h"

namespace korvane {
namespace {

// Programs that pass Syntax Check: a declaration of a random set of letters, a readln of all
// of them (so each is used), then statements over few operands so that equal expressions
// are frequent: two-operand and constant assignments, readln lines and if-blocks.
class CheckedProgramGenerator {
 public:
  explicit CheckedProgramGenerator(unsigned seed) : random_(seed) {}

  std::string Next() {
    letters_.clear();
    // From one letter to all 26: the larger sets leave few or no spare letters.
    const int wanted = Pick(0, 4) == 0 ? Pick(22, 26) : Pick(1, 12);
    std::vector<char> all;
    for (char c = 'a'; c <= 'z'; ++c) all.push_back(c);
    std::shuffle(all.begin(), all.end(), random_);
    letters_.assign(all.begin(), all.begin() + wanted);
    operands_.assign(letters_.begin(), letters_.begin() + std::min(wanted, 3));

    std::string text = "var " + List(letters_) + ";\nbegin\nreadln(" + List(letters_) + ");\n";
    const int statements = Pick(1, 80);
    for (int i = 0; i < statements; ++i) text += Statement();
    return text + "end.";
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  static std::string List(const std::vector<char>& letters) {
    std::string list;
    for (const char c : letters) list += std::string(list.empty() ? "" : ",") + c;
    return list;
  }

  // Mostly a letter that is not an operand, so that equal expressions keep their stamps.
  std::string Target() {
    const int first = letters_.size() > operands_.size() && Pick(0, 3) != 0
                          ? static_cast<int>(operands_.size())
                          : 0;
    return std::string(
        1, letters_[static_cast<std::size_t>(Pick(first, static_cast<int>(letters_.size()) - 1))]);
  }

  std::string Operand() {
    static const std::vector<std::string> kConstants = {
        "0", "1", "01", "2", "003", "10", "3333", "33333333333333333333"};
    if (Pick(0, 3) != 0)
      return std::string(
          1, operands_[static_cast<std::size_t>(Pick(0, static_cast<int>(operands_.size()) - 1))]);
    return kConstants[static_cast<std::size_t>(Pick(0, static_cast<int>(kConstants.size()) - 1))];
  }

  std::string Assignment() {
    static const std::vector<std::string> kOperators = {"+",    "-",     " and ",
                                                        " or ", " shl ", " shr "};
    if (Pick(0, 5) == 0) return Target() + ":=" + Operand();
    return Target() + ":=" + Operand() + kOperators[static_cast<std::size_t>(Pick(0, 5))] +
           Operand();
  }

  std::string Statement() {
    switch (Pick(0, 9)) {
      case 0:
        return "readln(" + Target() + ");\n";
      case 1: {
        static const std::vector<std::string> kComparisons = {">", "<", "="};
        return "if\n" + Operand() + kComparisons[static_cast<std::size_t>(Pick(0, 2))] + Operand() +
               "\nthen\n" + Assignment() + "\nelse\n" + Assignment() + ";\n";
      }
      default:
        return Assignment() + ";\n";
    }
  }

  std::mt19937 random_;
  std::vector<char> letters_;
  std::vector<char> operands_;
};

// Answers for the input dialog, the same sequence for every run made from one seed: short
// and long magnitudes, and the 24-digit forms of negative and non-negative values.
class Answers {
 public:
  explicit Answers(unsigned seed) : random_(seed) {}

  std::optional<std::string> operator()() {
    std::string digits;
    const int form = Pick(0, 5);
    const int length = form == 0 ? 20 : form == 1 ? 20 : Pick(1, 3);
    for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + Pick(0, 3));
    if (form == 0) return "3333" + digits;
    if (form == 1 && Pick(0, 1) == 0) return "0000" + digits;
    return digits;
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::mt19937 random_;
};

// Runs the editor's text from a start press to its end, answering every input dialog from
// `answers`. False when the run is still going after a generous number of presses.
bool RunToEnd(Workbench& bench, HeadlessWindow& window, unsigned answerSeed) {
  window.SetInputSource(Answers(answerSeed));
  const int pressLimit = 4 * window.GetProgramLineCount() + 4;
  Execute(bench);
  for (int press = 0; press < pressLimit && IsRunning(bench.run); ++press) Execute(bench);
  return !IsRunning(bench.run);
}

TEST(OptimizerEquivalence, OptimizedProgramsComputeTheSameValues) {
  CheckedProgramGenerator generator(7734U);
  int merged = 0;
  int unmerged = 0;
  MemoryFiles files;
  for (unsigned n = 0; n < 1000; ++n) {
    const std::string text = generator.Next();

    HeadlessWindow original;
    Workbench originalBench(original, files);
    original.SetProgramText(text);
    ASSERT_EQ(SyntaxCheck(originalBench).outcome, CheckVerdict::Outcome::kPassed) << text;

    HeadlessWindow optimized;
    Workbench optimizedBench(optimized, files);
    optimized.SetProgramText(text);
    ASSERT_TRUE(Optimize(optimizedBench));
    std::string optimizedText;
    for (const std::string& line : optimized.ProgramLines()) optimizedText += line + "\n";
    ASSERT_EQ(SyntaxCheck(optimizedBench).outcome, CheckVerdict::Outcome::kPassed)
        << text << "\n---\n"
        << optimizedText;
    if (optimized.GetProgramLineCount() > original.GetProgramLineCount()) ++merged;
    if (optimized.LogLines().front().starts_with("ERROR#30")) ++unmerged;

    ASSERT_TRUE(RunToEnd(originalBench, original, n)) << text;
    ASSERT_TRUE(RunToEnd(optimizedBench, optimized, n)) << optimizedText;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
      const std::size_t slot = LetterIndex(letter);
      if (originalBench.variables.declared[slot] == 0) continue;
      ASSERT_EQ(optimizedBench.variables.declared[slot], 1) << letter << "\n" << text;
      ASSERT_EQ(originalBench.variables.values[slot].bytes,
                optimizedBench.variables.values[slot].bytes)
          << "letter " << letter << " after\n"
          << text << "\n---\n"
          << optimizedText;
    }
  }
  // Most programs must actually have been rewritten, and some must have run out of spare
  // letters, for the comparison to mean something.
  EXPECT_GT(merged, 400);
  EXPECT_GT(unmerged, 40);
}

}  // namespace
}  // namespace korvane
