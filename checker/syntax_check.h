// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "language/limits.h"

namespace korvane {

struct Workbench;

// The working record of one Syntax Check: where the frame lines and the current if-block
// stand; kNoLine means not seen.
struct CheckState {
  std::int16_t varLine = kNoLine;
  std::int16_t beginLine = kNoLine;
  std::int16_t endLine = kNoLine;
  std::int16_t blockIfLine = kNoLine;
  std::int16_t blockThenLine = kNoLine;
  std::int16_t blockElseLine = kNoLine;
};

// How a Syntax Check ended, for the front ends; the log says the same to the user.
struct CheckVerdict {
  enum class Outcome { kPassed, kFailed, kRefused };
  Outcome outcome = Outcome::kPassed;
  int failedStage = 0;  // 1 to 4 when failed, else 0
};

// The Syntax Check command: runs the four stages in order, each writing its start message,
// its error lines and its verdict, and stops after the first stage that fails. A text of
// more than 32767 lines is refused with one message and not checked. Reads only.
CheckVerdict SyntaxCheck(Workbench& bench);

}  // namespace korvane
