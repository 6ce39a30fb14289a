// SPDX-License-Identifier: MIT
#include "interpreter/statements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/line_classifier.h"
#include "language/quaternary_number.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/workbench.h"

namespace korvane {
namespace {

// A workbench in the middle of a run: names loaded, variables reset, on line 5.
class Statements : public ::testing::Test {
 protected:
  // Both arguments are the fixture's own members, so what the workbench writes to its log can be
  // read back through window.
  Statements() : bench(window, files) {
    LoadErrorNames(bench.diagnostics);
    ResetVariables(bench.variables);
    // The two overflow rows below expect LINE#05 in their error text, so changing this number
    // means changing those strings.
    bench.run.currentLine = 5;
  }

  // Carries out one assignment line by its kind, as the executor does.
  void Assign(const std::string& line) {
    const StatementKind kind = ClassifyLine(line);
    // A fatal assertion in a helper returns only from the helper, so the calling test goes on to
    // its own checks with the target letter unassigned.
    ASSERT_TRUE(IsAssignmentKind(kind)) << line;
    if (kind == StatementKind::APP_CONST) {
      ExecuteConstAssignment(bench, line);
    } else {
      ExecuteOperatorAssignment(bench, kind, line);
    }
  }

  // Returns a reference into the variable table, not a snapshot: a later assignment to the same
  // letter shows through it.
  const QuaternaryNumber& Value(char letter) const {
    return bench.variables.values[LetterIndex(letter)];
  }
  // Formats the bytes alone. The carry and shift bit do not appear in the text, so a test that
  // cares about them has to check them separately.
  std::string Shown(char letter) const { return FormatQuaternary(Value(letter).bytes); }
  bool Declared(char letter) const { return bench.variables.declared[LetterIndex(letter)] == 1; }

  HeadlessWindow window;
  MemoryFiles files;
  // Must stay declared after window and files. Members are constructed in declaration order and
  // destroyed in reverse, so both exist before the workbench receives them and outlive it.
  Workbench bench;
};

// Six groups of four base-4 digits, one group per byte, highest first. The first group is the
// sign, 0000 for plus and 3333 for minus; the other twenty digits hold a 40-bit magnitude.
constexpr const char* kZero = "0000.0000.0000.0000.0000.0000.";
// Differs from kZero in its bytes, so the rows can tell the two zeros apart even though conditions
// treat them as equal.
constexpr const char* kNegativeZero = "3333.0000.0000.0000.0000.0000.";

// Constants are in base 4, shift counts included: 213 is 2*16 + 1*4 + 3 = 39, 220 is 40 and 10000
// is 256. Bitwise rows combine the sign as well as the magnitude: for -5 and 3, 5 & 3 is 1 and
// minus with plus gives plus; for -5 or 3, 5 | 3 is 7, written 13, and the minus stays.
TEST_F(Statements, AssignmentsStoreTheResultWithItsFlags) {
  struct Case {
    const char* what;
    std::vector<std::string> before;  // lines carried out first
    std::string line;                 // the line under test, always into b
    std::string shown;
    // Set by an overflowing sum or difference, and by 3 shl 39, where the upper bit of 3 lands
    // just past bit 39. It is not set for every lost bit: 1 shl 40 expects 0.
    int carry;
    // The last bit pushed out on the right: 5 shr 1 gives 2 and leaves 1 here. 3 shl -1 acts as 3
    // shr 1, so it sets this flag too.
    int shiftBit;
    std::string errorLine;  // "" when none
  };
  // The largest magnitude, 4^20 - 1. Adding 1 needs a 41st bit, which leaves zero and a carry.
  const std::string max = std::string(20, '3');
  // A signed constant needs all 24 digits, four for the sign and twenty for the magnitude, so the
  // zero count shrinks as the value gets longer.
  const std::string minusOne = "3333" + std::string(19, '0') + "1";
  const std::string minusFive = "3333" + std::string(18, '0') + "11";
  const std::string negativeZero = "3333" + std::string(20, '0');
  const Case cases[] = {
      {"a 24-digit constant",
       {},
       "b:=000000000000000000000011;",
       "0000.0000.0000.0000.0000.0011.",
       0,
       0,
       ""},
      {"a copy takes the bytes",
       {"a:=" + minusFive},
       "b:=a;",
       "3333.0000.0000.0000.0000.0011.",
       0,
       0,
       ""},
      {"max + 1 overflows to zero with carry 1",
       {"a:=" + max},
       "b:=a+1;",
       kZero,
       1,
       0,
       "ERROR#27: LINE#05 VARIABLE:b DESCRIPTION:PLUS_OVERFLOW"},
      {"0 - 1 is -1 without error", {}, "b:=0-1;", "3333.0000.0000.0000.0000.0001.", 0, 0, ""},
      // the sign of a zero right operand is not turned: no negative zero is made
      {"0 - 0 is +0", {}, "b:=0-0;", kZero, 0, 0, ""},
      {"0 - 0, then or 1, is +1 (a negative zero would give -1)",
       {"a:=0-0"},
       "b:=a or 1;",
       "0000.0000.0000.0000.0000.0001.",
       0,
       0,
       ""},
      {"-1 - max overflows to -0",
       {"a:=" + minusOne},
       "b:=a-" + max + ";",
       kNegativeZero,
       1,
       0,
       "ERROR#28: LINE#05 VARIABLE:b DESCRIPTION:MINUS_OVERFLOW"},
      {"subtracting zero keeps the left operand",
       {},
       "b:=11-0;",
       "0000.0000.0000.0000.0000.0011.",
       0,
       0,
       ""},
      {"subtracting zero keeps a negative zero",
       {"a:=" + negativeZero},
       "b:=a-0;",
       kNegativeZero,
       0,
       0,
       ""},
      {"-0 + 5 is +5",
       {"a:=" + negativeZero},
       "b:=a+11;",
       "0000.0000.0000.0000.0000.0011.",
       0,
       0,
       ""},
      {"5 - -0 is +5",
       {"a:=" + negativeZero},
       "b:=11-a;",
       "0000.0000.0000.0000.0000.0011.",
       0,
       0,
       ""},
      {"-5 and 3 is +1",
       {"a:=" + minusFive},
       "b:=a and 3;",
       "0000.0000.0000.0000.0000.0001.",
       0,
       0,
       ""},
      {"-5 or 3 is -7",
       {"a:=" + minusFive},
       "b:=a or 3;",
       "3333.0000.0000.0000.0000.0013.",
       0,
       0,
       ""},
      {"a shift by 0 copies", {}, "b:=13 shl 0;", "0000.0000.0000.0000.0000.0013.", 0, 0, ""},
      {"1 shl 39 sets the top bit",
       {},
       "b:=1 shl 213;",
       "0000.2000.0000.0000.0000.0000.",
       0,
       0,
       ""},
      {"3 shl 39 loses a bit into the carry",
       {},
       "b:=3 shl 213;",
       "0000.2000.0000.0000.0000.0000.",
       1,
       0,
       ""},
      {"a shift by 40 gives zero", {}, "b:=1 shl 220;", kZero, 0, 0, ""},
      {"a count of 256 gives zero, not a shift by 0", {}, "b:=1 shl 10000;", kZero, 0, 0, ""},
      {"20 shr 1 is 10", {}, "b:=110 shr 1;", "0000.0000.0000.0000.0000.0022.", 0, 0, ""},
      {"5 shr 1 pushes out a 1", {}, "b:=11 shr 1;", "0000.0000.0000.0000.0000.0002.", 0, 1, ""},
      {"a negative count shifts the other way: shl",
       {"a:=" + minusOne},
       "b:=3 shl a;",
       "0000.0000.0000.0000.0000.0001.",
       0,
       1,
       ""},
      {"a negative count shifts the other way: shr",
       {"a:=" + minusOne},
       "b:=3 shr a;",
       "0000.0000.0000.0000.0000.0012.",
       0,
       0,
       ""},
      {"a shift keeps the sign",
       {"a:=" + minusFive},
       "b:=a shl 1;",
       "3333.0000.0000.0000.0000.0022.",
       0,
       0,
       ""},
      {"the count may be a variable",
       {"a:=2"},
       "b:=1 shl a;",
       "0000.0000.0000.0000.0000.0010.",
       0,
       0,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Letters and flags from one row must not reach the next; several rows rely on b starting out
    // undeclared.
    ResetVariables(bench.variables);
    // Cleared before the setup lines rather than after them, so an unexpected error from the setup
    // fails the row too.
    window.ClearLog();
    for (const std::string& line : c.before) Assign(line);
    Assign(c.line);
    EXPECT_TRUE(Declared('b'));
    EXPECT_EQ(Shown('b'), c.shown);
    EXPECT_EQ(Value('b').carry, c.carry);
    EXPECT_EQ(Value('b').shiftBit, c.shiftBit);
    const std::vector<std::string> expectedLog =
        c.errorLine.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.errorLine};
    // Compares the whole log, so a row without an error line also proves that nothing was
    // reported.
    EXPECT_EQ(window.LogLines(), expectedLog);
    EXPECT_EQ(bench.diagnostics.errorPending, 0);  // the error was cleared after its line
  }
}

TEST_F(Statements, CopyFromAnUndeclaredLetterDeclaresTheTargetAsZero) {
  Assign("b:=z;");
  EXPECT_TRUE(Declared('b'));
  // Reading a letter must not declare it; only the target changes.
  EXPECT_FALSE(Declared('z'));
  EXPECT_EQ(Shown('b'), kZero);
}

TEST_F(Statements, ACopyLeavesTheFlagsBehind) {
  Assign("a:=" + std::string(20, '3'));
  // Maximum plus 1 overflows, which is what puts the carry on a.
  Assign("a:=a+1");
  ASSERT_EQ(Value('a').carry, 1);
  Assign("b:=a");
  EXPECT_EQ(Value('b').carry, 0);
  EXPECT_EQ(Value('a').carry, 1);  // kept in the table until a is set again
}

TEST_F(Statements, DeclarationZeroesAndReportsEveryLetterItNames) {
  // Gives a the value 6 first, so the zero checked below can only come from the declaration.
  Assign("a:=12");
  ExecuteDeclaration(bench, "var a,b,a;");
  // One message per name in the order written, with the repeated a reported twice.
  EXPECT_EQ(window.LogLines(), (std::vector<std::string>{
                                   "MESSAGE: Variable <a> has been declared",
                                   "MESSAGE: Variable <b> has been declared",
                                   "MESSAGE: Variable <a> has been declared",
                               }));
  EXPECT_EQ(Shown('a'), kZero);
  EXPECT_TRUE(Declared('b'));
  EXPECT_FALSE(Declared('c'));
}

TEST_F(Statements, ReadOperand) {
  // 123 in base 4 is 16 + 8 + 3 = 27, which fits in the last byte.
  Assign("c:=123");
  EXPECT_EQ(ReadOperand(bench.variables, "c").bytes, (NumberBytes{0, 0, 0, 0, 0, 27}));
  EXPECT_EQ(ReadOperand(bench.variables, "c;").bytes, (NumberBytes{0, 0, 0, 0, 0, 27}));
  EXPECT_EQ(ReadOperand(bench.variables, "q").bytes, NumberBytes{});  // undeclared: zero
  // 256 is one more than a byte holds, so it shows that the bytes run from highest to lowest.
  EXPECT_EQ(ReadOperand(bench.variables, "10000").bytes, (NumberBytes{0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(ReadOperand(bench.variables, "").bytes, NumberBytes{});
}

// A letter's value is read without the flag words it was stored with.
TEST_F(Statements, ReadOperandLeavesTheStoredFlagsBehind) {
  // Both flags are stored as 1, so the zeros expected below show that they were dropped on
  // reading.
  SetVariable(bench.variables, 'd', {255, 1, 2, 3, 4, 5}, 1, 1);
  const QuaternaryNumber d = ReadOperand(bench.variables, "d");
  EXPECT_EQ(d.bytes, (NumberBytes{255, 1, 2, 3, 4, 5}));
  EXPECT_EQ(d.carry, 0);
  EXPECT_EQ(d.shiftBit, 0);
}

TEST_F(Statements, Conditions) {
  struct Case {
    const char* text;
    // kThen when the comparison holds, kElse when it fails, and kNone when the text is not a
    // condition at all.
    ConditionOutcome outcome;
  };
  // These letters are set once and shared by all rows. z must stay unset, because one row reads it
  // as an undeclared letter.
  Assign("a:=2");
  Assign("b:=3");
  Assign("n:=3333" + std::string(20, '0'));  // a negative zero
  Assign("m:=333300000000000000000001");     // -1
  Assign("t:=110");                          // 20
  const Case cases[] = {
      {"a>b", ConditionOutcome::kElse},
      {"b>a", ConditionOutcome::kThen},
      {"a<b", ConditionOutcome::kThen},
      {"a<a", ConditionOutcome::kElse},
      {"a=2", ConditionOutcome::kThen},
      {"a=3", ConditionOutcome::kElse},
      {"m<0", ConditionOutcome::kThen},
      {"0>m", ConditionOutcome::kThen},
      {"n=0", ConditionOutcome::kThen},  // both zeros are equal
      {"z=n", ConditionOutcome::kThen},  // an undeclared letter reads as zero
      {"n<m", ConditionOutcome::kElse},
      {"begin", ConditionOutcome::kNone},
      {"a:=b", ConditionOutcome::kNone},
      {"", ConditionOutcome::kNone},
      {"a>=b", ConditionOutcome::kNone},
      // A ';' the checker rejects stays in the right operand and is read as a base-4 digit
      // of value 11: "1;" is 15, so 2 > 15 fails while 20 > 15 holds.
      {"a>1;", ConditionOutcome::kElse},
      {"t>1;", ConditionOutcome::kThen},
      {"a>b;", ConditionOutcome::kElse},  // a letter operand is its first character only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EvaluateCondition(bench.variables, c.text), c.outcome);
  }
}

}  // namespace
}  // namespace korvane
