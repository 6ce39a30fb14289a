#pragma once

namespace korvane {

struct Workbench;

// Lays out the Watch grid once, at window initialisation: column widths 1050 and 3700 twips,
// header texts "Variable" and "  Value (in 4-based system)". Row 0 is not written again.
void SetUpWatch(Workbench& bench);

// Shows the declared variables, packed from row 1 in alphabetical order: row k is emptied
// for each letter k, and a declared letter then fills the next free row with "   x" and its
// value in display form. Each text is built in the scratch text first. Reads the variable
// table only.
void RefreshWatch(Workbench& bench);

}  // namespace korvane
