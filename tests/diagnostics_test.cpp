// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "language/diagnostics.h"

namespace korvane {
namespace {

DiagnosticState Loaded() {
  DiagnosticState state;
  LoadErrorNames(state);
  ResetDiagnostics(state);
  return state;
}

struct FormatCase {
  ErrorCode code;
  const char* variable;
  std::int16_t line;
  const char* expected;
};

// Every line is formatted as expected and parsed back into the fields it was made of.
TEST(FormatErrorLine, PaddingAndPlaceholdersAndTheParseBack) {
  const FormatCase cases[] = {
      {ErrorCode::PLUS_OVERFLOW, "a", 5, "ERROR#27: LINE#05 VARIABLE:a DESCRIPTION:PLUS_OVERFLOW"},
      {ErrorCode::END_EXPECTED, "", -1, "ERROR#06: LINE#__ VARIABLE:_ DESCRIPTION:END_EXPECTED"},
      {ErrorCode::UNKNOWN_STRING, "", 12,
       "ERROR#16: LINE#12 VARIABLE:_ DESCRIPTION:UNKNOWN_STRING"},
      // code 9 and 10 either side of the padding rule; line 0, 9, 10 and 123 likewise
      {ErrorCode::END_POSITION, "", 0, "ERROR#09: LINE#00 VARIABLE:_ DESCRIPTION:END_POSITION"},
      {ErrorCode::DOUBLE_IF, "", 9, "ERROR#10: LINE#09 VARIABLE:_ DESCRIPTION:DOUBLE_IF"},
      {ErrorCode::DOUBLE_THEN, "", 10, "ERROR#11: LINE#10 VARIABLE:_ DESCRIPTION:DOUBLE_THEN"},
      {ErrorCode::WRONG_INPUT, "z", 123, "ERROR#29: LINE#123 VARIABLE:z DESCRIPTION:WRONG_INPUT"},
      {ErrorCode::OPTIMIZATION_ERROR, "", -1,
       "ERROR#30: LINE#__ VARIABLE:_ DESCRIPTION:OPTIMIZATION_ERROR"},
      // a line below -1 has no LINE# part at all; the largest line index
      {ErrorCode::END_EXPECTED, "", -2, "ERROR#06: VARIABLE:_ DESCRIPTION:END_EXPECTED"},
      {ErrorCode::UNDECLARED_VARIABLE, "y", 32766,
       "ERROR#25: LINE#32766 VARIABLE:y DESCRIPTION:UNDECLARED_VARIABLE"},
  };
  for (const auto& c : cases) {
    DiagnosticState state = Loaded();
    RaiseError(state, 1, c.code, c.variable, c.line);
    const std::string line = FormatErrorLine(state, "unused");
    EXPECT_EQ(line, c.expected);
    const std::optional<ErrorLineFields> fields = ParseErrorLine(line);
    ASSERT_TRUE(fields) << line;
    EXPECT_EQ(fields->code, static_cast<int>(c.code)) << line;
    EXPECT_EQ(fields->line, c.line) << line;
    EXPECT_EQ(fields->variable, c.variable) << line;
    EXPECT_EQ(fields->name, ErrorName(static_cast<int>(c.code))) << line;
  }
}

// Only a line of the exact form is an error line.
TEST(ParseErrorLine, OtherLinesAreNoErrorLines) {
  const char* const lines[] = {
      "MESSAGE: The line #09 has been recognized: MST_END",
      "ERROR#: LINE#05 VARIABLE:_ DESCRIPTION:DOUBLE_VAR",     // no code
      "ERROR#5: LINE#05 VARIABLE:_ DESCRIPTION:DOUBLE_VAR",    // a code without its 0
      "ERROR#05: LINE#5 VARIABLE:_ DESCRIPTION:DOUBLE_VAR",    // a line without its 0
      "ERROR#05: LINE#005 VARIABLE:_ DESCRIPTION:DOUBLE_VAR",  // a 0 too many
      "ERROR#05: LINE#05 DESCRIPTION:DOUBLE_VAR",              // no variable
      "ERROR#05: LINE#05 VARIABLE:_",                          // no description
      "ERROR#05 LINE#05 VARIABLE:_ DESCRIPTION:DOUBLE_VAR",    // no colon
      "",
  };
  for (const char* line : lines) EXPECT_FALSE(ParseErrorLine(line)) << line;
}

TEST(FormatErrorLine, NoPendingErrorGivesTheFallback) {
  DiagnosticState state = Loaded();
  state.errorCode = ErrorCode::DOUBLE_VAR;  // whatever the other fields hold
  state.errorLine = 3;
  EXPECT_EQ(FormatErrorLine(state, "fallback text"), "fallback text");
}

TEST(Diagnostics, SecondRaiseReplacesTheFirstAndSeenIsSticky) {
  DiagnosticState state = Loaded();
  RaiseError(state, 1, ErrorCode::DOUBLE_VAR, "", 1);
  RaiseError(state, 1, ErrorCode::UNDECLARED_VARIABLE, "q", 7);
  EXPECT_EQ(FormatErrorLine(state, ""),
            "ERROR#25: LINE#07 VARIABLE:q DESCRIPTION:UNDECLARED_VARIABLE");
  ClearError(state);
  EXPECT_EQ(state.errorSeen, 1);
  EXPECT_EQ(state.errorLine, -1);
  EXPECT_EQ(FormatErrorLine(state, "after"), "after");
  ResetDiagnostics(state);
  EXPECT_EQ(state.errorSeen, 0);
}

TEST(Diagnostics, NewRecordAndNames) {
  DiagnosticState state;
  EXPECT_EQ(state.errorLine, 0);
  EXPECT_TRUE(state.errorNames[1].empty());
  LoadErrorNames(state);
  EXPECT_TRUE(state.errorNames[0].empty());
  EXPECT_EQ(state.errorNames[1], "DOUBLE_VAR");
  EXPECT_EQ(state.errorNames[30], "OPTIMIZATION_ERROR");
}

}  // namespace
}  // namespace korvane
