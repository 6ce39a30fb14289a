// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/syntax_check.h"
#include "interpreter/executor.h"
#include "interpreter/run_state.h"
#include "language/error_explanations.h"
#include "optimizer/optimize.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/program_reader.h"
#include "window/workbench.h"

namespace korvane {
namespace {

// Every code the diagnostics table names has its own explanation, with both excerpts, and
// no explanation stands for a code the table does not have.
TEST(ErrorExplanations, EveryCodeOfTheDiagnosticsTableIsExplained) {
  for (int code = 1; !ErrorName(code).empty(); ++code) {
    const ErrorExplanation* explained = ExplainError(code);
    ASSERT_NE(explained, nullptr) << ErrorName(code);
    EXPECT_EQ(static_cast<int>(explained->code), code) << ErrorName(code);
    EXPECT_FALSE(explained->explanation.empty()) << ErrorName(code);
    EXPECT_FALSE(explained->wrongLines.empty()) << ErrorName(code);
    EXPECT_NE(explained->wrongLines, explained->correctedLines) << ErrorName(code);
  }
  EXPECT_EQ(ErrorExplanations().size(), static_cast<std::size_t>(kLastErrorCode));
  EXPECT_EQ(ExplainError(0), nullptr);
  EXPECT_EQ(ExplainError(kLastErrorCode + 1), nullptr);
}

// How an excerpt is tried: in a program around it, by the command that raises its code.
enum class Trial { kCheck, kRun, kAnswer, kOptimize };

struct ExampleCase {
  ErrorCode code;
  Trial trial;
  const char* program;  // '@' stands for the excerpt (kAnswer: the program asks for a)
};

// True when the log of `trial` on `program`, with '@' replaced by `excerpt`, holds an error
// line of `code`.
bool RaisesCode(const ExampleCase& c, std::string_view excerpt) {
  std::string program = c.program;
  std::string answer;
  if (c.trial == Trial::kAnswer) {
    answer = std::string(excerpt);
  } else {
    program.replace(program.find('@'), 1, excerpt);
  }
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  window.SetProgramText(program);
  switch (c.trial) {
    case Trial::kCheck:
      SyntaxCheck(bench);
      break;
    case Trial::kOptimize:
      Optimize(bench);
      break;
    case Trial::kRun:
    case Trial::kAnswer:
      window.QueueInputAnswer(answer);
      do {
        Execute(bench);
      } while (IsRunning(bench.run));
      break;
  }
  const std::string_view name = ErrorName(static_cast<int>(c.code));
  for (const std::string& line : window.LogLines()) {
    if (line.starts_with("ERROR#") && line.ends_with(std::string(":") + std::string(name))) {
      return true;
    }
  }
  return false;
}

// The wrong excerpt of each explanation raises its code and the corrected one does not, so
// that what Help shows a learner is what the workbench does.
TEST(ErrorExplanations, WrongExcerptRaisesItsCodeAndTheCorrectedOneDoesNot) {
  const ExampleCase cases[] = {
      {ErrorCode::DOUBLE_VAR, Trial::kCheck, "@\na:=1;\nend."},
      {ErrorCode::DOUBLE_BEGIN, Trial::kCheck, "var a;\n@\na:=1;\nend."},
      {ErrorCode::DOUBLE_END, Trial::kCheck, "var a;\nbegin\na:=1;\n@"},
      {ErrorCode::VAR_EXPECTED, Trial::kCheck, "@\nbegin\na:=b;\nend."},
      {ErrorCode::BEGIN_EXPECTED, Trial::kCheck, "var a;\n@\na:=1;\nend."},
      {ErrorCode::END_EXPECTED, Trial::kCheck, "var a;\nbegin\na:=1;\n@"},
      {ErrorCode::VAR_POSITION, Trial::kCheck, "@\na:=1;\nend."},
      {ErrorCode::BEGIN_POSITION, Trial::kCheck, "@\nend."},
      {ErrorCode::END_POSITION, Trial::kCheck, "var a;\nbegin\n@"},
      {ErrorCode::DOUBLE_IF, Trial::kCheck, "var a,b;\nbegin\n@\nthen\na:=1\nelse\na:=2;\nend."},
      {ErrorCode::DOUBLE_THEN, Trial::kCheck, "var a,b;\nbegin\nif\na>b\n@\na:=2;\nend."},
      {ErrorCode::THEN_POSITION, Trial::kCheck, "var a,b;\nbegin\n@\na:=1\nelse\na:=2;\nend."},
      {ErrorCode::ELSE_POSITION, Trial::kCheck, "var a,b;\nbegin\nif\na>b\n@\na:=2;\nend."},
      {ErrorCode::THEN_EXPECTED, Trial::kCheck, "var a,b;\nbegin\n@"},
      {ErrorCode::ELSE_EXPECTED, Trial::kCheck, "var a,b;\nbegin\nif\na>b\n@"},
      {ErrorCode::UNKNOWN_STRING, Trial::kCheck, "var a,b;\nbegin\n@\nend."},
      {ErrorCode::APPROPRIATION_EXPECTED_AFTER_THEN, Trial::kCheck,
       "var a;\nbegin\nif\na>1\n@\nelse\na:=2;\nend."},
      {ErrorCode::APPROPRIATION_EXPECTED_AFTER_ELSE, Trial::kCheck,
       "var a;\nbegin\nif\na>1\nthen\na:=1\n@\nend."},
      {ErrorCode::CONDITION_EXPECTED_AFTER_IF, Trial::kCheck,
       "var a,b;\nbegin\n@\nthen\na:=1\nelse\na:=2;\nend."},
      {ErrorCode::END_STRAIGHT_AFTER_ELSE, Trial::kCheck,
       "var a,b;\nbegin\nif\na>b\nthen\na:=1\n@"},
      {ErrorCode::SEMICOLON_BEFORE_THEN_OR_ELSE, Trial::kCheck,
       "var a,b;\nbegin\n@\nthen\na:=1\nelse\na:=2;\nend."},
      {ErrorCode::SEMICOLON_EXPECTED, Trial::kCheck, "var a;\nbegin\n@\nend."},
      {ErrorCode::SEMICOLON_AFTER_REGWORD, Trial::kCheck, "var a;\n@\na:=1;\nend."},
      {ErrorCode::REDECLARED_VARIABLE, Trial::kCheck, "@\nbegin\na:=b;\nend."},
      {ErrorCode::UNDECLARED_VARIABLE, Trial::kCheck, "@\nend."},
      {ErrorCode::UNREFERENCED_VARIABLE, Trial::kCheck, "@\nend."},
      {ErrorCode::PLUS_OVERFLOW, Trial::kRun, "var c;\nbegin\n@\nend."},
      {ErrorCode::MINUS_OVERFLOW, Trial::kRun, "var c;\nbegin\n@\nend."},
      {ErrorCode::WRONG_INPUT, Trial::kAnswer, "var a;\nbegin\nreadln(a);\nend."},
      {ErrorCode::OPTIMIZATION_ERROR, Trial::kOptimize, "@\nbegin\na:=b+c;\nd:=b+c;\nend."},
  };
  ASSERT_EQ(std::size(cases), ErrorExplanations().size());
  for (const ExampleCase& c : cases) {
    const ErrorExplanation* explained = ExplainError(static_cast<int>(c.code));
    ASSERT_NE(explained, nullptr);
    EXPECT_TRUE(RaisesCode(c, explained->wrongLines)) << ErrorName(static_cast<int>(c.code));
    EXPECT_FALSE(RaisesCode(c, explained->correctedLines)) << ErrorName(static_cast<int>(c.code));
  }
}

// The line a LINE#__ error most likely points at, for each code that can name one.
TEST(LikelyFaultLine, PointsAtTheLineBehindAnErrorWithoutOne) {
  struct Case {
    ErrorCode code;
    const char* program;
    std::optional<int> expected;
  };
  const Case cases[] = {
      // a missing end.: the last line, where it belongs
      {ErrorCode::END_EXPECTED, "var a;\nbegin\na:=1;", 2},
      {ErrorCode::VAR_EXPECTED, "begin\na:=1;\nend.", 0},
      {ErrorCode::BEGIN_EXPECTED, "var a;\na:=1;\nend.", 1},
      // a one-line text has no line 1: its only line
      {ErrorCode::BEGIN_EXPECTED, "var a;", 0},
      // position errors: the misplaced frame line itself
      {ErrorCode::VAR_POSITION, "begin\nvar a;\na:=1;\nend.", 1},
      {ErrorCode::BEGIN_POSITION, "var a;\na:=1;\nbegin\nend.", 2},
      {ErrorCode::END_POSITION, "var a;\nbegin\nend.\na:=1;\n", 2},
      // a block left open: its if, not an earlier closed block's
      {ErrorCode::ELSE_EXPECTED,
       "var a;\nbegin\nif\na>1\nthen\na:=1\nelse\na:=2;\nif\na>1\nthen\na:=1\nend.", 8},
      {ErrorCode::THEN_EXPECTED, "var a;\nbegin\nif\na>1\nend.", 2},
      {ErrorCode::END_STRAIGHT_AFTER_ELSE, "var a;\nbegin\nif\na>1\nthen\na:=1\nelse\nend.", 6},
      {ErrorCode::UNREFERENCED_VARIABLE, "var a,b;\nbegin\na:=1;\nend.", 0},
      // nothing to point at
      {ErrorCode::OPTIMIZATION_ERROR, "var a;\nbegin\nend.", std::nullopt},
      {ErrorCode::PLUS_OVERFLOW, "var a;\nbegin\nend.", std::nullopt},
      {ErrorCode::END_STRAIGHT_AFTER_ELSE, "var a;\nbegin\nend.", std::nullopt},
  };
  for (const Case& c : cases) {
    HeadlessWindow window;
    window.SetProgramText(c.program);
    const std::vector<ProgramLine> lines = ReadWholeProgram(window);
    const auto kindOf = [&lines](int i) { return lines[static_cast<std::size_t>(i)].kind; };
    EXPECT_EQ(LikelyFaultLine(static_cast<int>(c.code), window.GetProgramLineCount(), kindOf),
              c.expected)
        << c.program;
  }
  EXPECT_EQ(LikelyFaultLine(static_cast<int>(ErrorCode::END_EXPECTED), 0, nullptr), std::nullopt);
}

}  // namespace
}  // namespace korvane
