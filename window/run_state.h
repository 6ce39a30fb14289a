// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "language/limits.h"

namespace korvane {

// The values of RunState::currentLine that are no line of the text.
inline constexpr std::int16_t kRunIdle = -2;     // no run
inline constexpr std::int16_t kRunStarted = -1;  // started, no line handled yet

// The only memory of a step-by-step run between two Execute presses. currentLine is kRunIdle
// while idle, kRunStarted after the start press, and from 0 on the line the latest press
// handled (or jumped to, possibly beyond the last line). lineCount is the editor's line count
// at the start press. handledLine is the line the latest press announced and carried out,
// kNoLine when it handled none (the start press, a press past the last line).
struct RunState {
  std::int16_t currentLine = kRunIdle;
  std::int16_t lineCount = 0;
  std::int16_t handledLine = kNoLine;
};

// True while a run is active (started or on a line).
inline bool IsRunning(const RunState& run) {
  return run.currentLine >= kRunStarted;
}

// True while a run is active and its line lies at or beyond the end of the text (a jump past
// the last line): further presses handle nothing, only Stop ends it.
inline bool IsPastTheLastLine(const RunState& run) {
  return IsRunning(run) && run.currentLine >= run.lineCount;
}

}  // namespace korvane
