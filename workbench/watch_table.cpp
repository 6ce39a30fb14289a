/*
 * Writes the Watch grid's fixed header row, and on each refresh rebuilds the rows below it from
 * the variable table.
 */
#include "workbench/watch_table.h"

#include "interpreter/quaternary_number.h"
#include "workbench/workbench.h"

namespace korvane {

void SetUpWatch(Workbench& bench) {
  WindowOperations& window = bench.window;
  window.SetWatchColumnWidth(0, 1050);
  window.SetWatchColumnWidth(1, 3700);
  window.SetWatchCell(0, 0, "Variable");
  window.SetWatchCell(0, 1, "  Value (in 4-based system)");
}

void RefreshWatch(Workbench& bench) {
  WindowOperations& window = bench.window;
  const VariableTable& variables = bench.variables;
  std::int32_t nextRow = 1;
  for (std::int32_t k = 1; k <= 26; ++k) {
    // Clearing row k cannot wipe a row already filled, since nextRow never exceeds k here: with
    // only b and d declared, they land in rows 1 and 2, both cleared by then.
    window.SetWatchCell(k, 0, "");
    window.SetWatchCell(k, 1, "");
    const auto index = static_cast<std::size_t>(k);
    if (variables.declared[index] != 1) continue;
    bench.workText.assign("   ");
    // In ASCII, 96 + 1 is 'a'.
    bench.workText.push_back(static_cast<char>(96 + k));
    window.SetWatchCell(nextRow, 0, bench.workText);
    FormatQuaternaryInto(variables.values[index].bytes, bench.workText);
    window.SetWatchCell(nextRow, 1, bench.workText);
    ++nextRow;
  }
}

}  // namespace korvane
