// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace korvane::bench {

// A program of exactly `lines` lines that passes Syntax Check from 19 lines on (every letter
// is used by then): readln
// lines, every operator, constants and if-blocks, over the letters a to l; the letters m to z
// stay free for the optimizer. Lines are joined with LF; the text ends with "end.".
std::string GenerateProgram(int lines);

// The same program as a file's bytes: every line followed by CR LF.
std::string GenerateProgramFile(int lines);

}  // namespace korvane::bench
