// SPDX-License-Identifier: MIT
#include "language/limits.h"

namespace korvane {

// Builds the refusal without comparing `lineCount` to the limit, so the caller must already know
// the text is too long.
std::string TextTooLongMessage(int lineCount, std::string_view notDone) {
  return "MESSAGE: The text has " + std::to_string(lineCount) + " lines, more than the " +
         std::to_string(kMaxProgramLines) + " a program may have; it has not been " +
         std::string(notDone);
}

}  // namespace korvane
