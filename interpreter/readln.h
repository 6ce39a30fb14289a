// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace korvane {

struct Workbench;
struct PressRecord;

// A "readln(" line: for each letter after "readln", in order, takes the next line of the
// workbench's given answers or, when none is left, opens the variable input dialog with the
// prompt "Input variable <x> :" and the answer held so far (empty for the line's first letter;
// a dismissal keeps it), and stores a valid base-4 numeral into the letter
// ("MESSAGE: Variable <x> has been inputed"). Any other answer, a single letter included,
// logs one WRONG_INPUT error line and leaves the letter as it was; it is not asked again.
// The refused answers and the dismissed dialogs go into `record` when one is given.
void ExecuteReadln(Workbench& bench, std::string_view text, PressRecord* record = nullptr);

}  // namespace korvane
