// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace korvane {

// The only memory of a step-by-step run between two Execute presses. currentLine is -2 while
// idle, -1 after the start press, and from 0 on the line the latest press handled (or jumped
// to, possibly beyond the last line). lineCount is the editor's line count at the start press.
struct RunState {
  std::int16_t currentLine = -2;
  std::int16_t lineCount = 0;
};

// True while a run is active (currentLine -1 or more).
inline bool IsRunning(const RunState& run) {
  return run.currentLine >= -1;
}

}  // namespace korvane
