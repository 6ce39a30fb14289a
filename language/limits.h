// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace korvane {

// The most lines a program may have: line indexes are signed 16-bit.
inline constexpr int kMaxProgramLines = 32767;

// A line index that stands for no line: a fault that names none ("LINE#__"), a frame line not
// seen yet, a press that handled none.
inline constexpr int kNoLine = -1;

// The one line with which a command refuses a text of `lineCount` lines, more than a program
// may have: "MESSAGE: The text has N lines, more than the 32767 a program may have; it has
// not been " and `notDone` ("checked", "optimized").
std::string TextTooLongMessage(int lineCount, std::string_view notDone);

}  // namespace korvane
