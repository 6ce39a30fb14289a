// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "language/diagnostics.h"
#include "language/statement_kind.h"

namespace korvane {

// What an error code means to a learner: one or two sentences in plain words, a program
// excerpt that raises it and the same excerpt corrected. An excerpt is one or more program
// lines, each ended by '\n' but the last; the corrected excerpt of a fault that needs a line
// removed is the text without it.
struct ErrorExplanation {
  ErrorCode code;
  std::string_view explanation;
  std::string_view wrongLines;
  std::string_view correctedLines;
};

// Every explanation, one per error code in code order (1 to kLastErrorCode).
std::span<const ErrorExplanation> ErrorExplanations();

// The explanation of error code `code`; nullptr for a number outside 1..kLastErrorCode.
const ErrorExplanation* ExplainError(int code);

// For an error line that names no line (LINE#__), the line of a text of `lineCount` lines
// that most likely holds the fault, judged from the kind of each line (`kindOf(i)` for
// 0 <= i < lineCount): the last line for a missing "end.", the misplaced frame line for a
// position error, the open block's "if" for a block left open, the declaration line for a
// letter never used. nullopt when the code points at no line (OPTIMIZATION_ERROR, a code
// whose error line always names its line, a number outside the table) or the text has none.
std::optional<int> LikelyFaultLine(int code, int lineCount,
                                   const std::function<StatementKind(int)>& kindOf);

}  // namespace korvane
