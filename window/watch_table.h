// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace korvane {

struct Workbench;

// The texts of the Watch grid's header row: the name column's and the value column's.
inline constexpr std::string_view kWatchNameHeader = "Variable";
inline constexpr std::string_view kWatchValueHeader = "  Value (in 4-based system)";

// Lays out the Watch grid once, at window initialisation: column widths 1050 and 3700 twips,
// header texts kWatchNameHeader and kWatchValueHeader. Row 0 is not written again.
void SetUpWatch(Workbench& bench);

// Shows the declared variables, packed from row 1 in alphabetical order: a declared letter
// fills the next free row with "   x" and its value in display form, and every row below the
// last of them is empty. Only the cells whose text changes are written. Reads the variable
// table and clears its record of changed letters; changes no value.
void RefreshWatch(Workbench& bench);

}  // namespace korvane
