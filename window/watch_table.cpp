// SPDX-License-Identifier: MIT
#include "window/watch_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "language/letters.h"
#include "language/quaternary_number.h"
#include "window/workbench.h"

namespace korvane {
namespace {

// The widths of the name and the value column of the Watch, in twips.
constexpr std::int32_t kNameColumnTwips = 1050;
constexpr std::int32_t kValueColumnTwips = 3700;

}  // namespace

void SetUpWatch(Workbench& bench) {
  WindowOperations& window = bench.window;
  window.SetWatchColumnWidth(0, kNameColumnTwips);
  window.SetWatchColumnWidth(1, kValueColumnTwips);
  window.SetWatchCell(0, 0, kWatchNameHeader);
  window.SetWatchCell(0, 1, kWatchValueHeader);
}

namespace {

// Writes row `row` to show letter `letter` with `bytes` (or nothing, for letter 0); the name
// cell only when the letter changes. Each text is built in the scratch text first.
void ChangeRow(Workbench& bench, std::size_t row, char letter, const NumberBytes& bytes,
               bool sameLetter) {
  WatchShown& shown = bench.watchShown;
  const auto r = static_cast<std::int32_t>(row);
  if (letter == 0) {
    bench.window.SetWatchCell(r, 0, "");
    bench.window.SetWatchCell(r, 1, "");
  } else {
    if (!sameLetter) {
      bench.workText.assign("   ");
      bench.workText.push_back(letter);
      bench.window.SetWatchCell(r, 0, bench.workText);
    }
    FormatQuaternaryInto(bytes, bench.workText);
    bench.window.SetWatchCell(r, 1, bench.workText);
  }
  shown.rowLetter[row] = letter;
  shown.rowBytes[row] = bytes;
  shown.rowsWritten |= std::uint32_t{1} << row;
}

// Makes row `row` show letter `letter` with `bytes` (or nothing, for letter 0), writing only
// the cells whose text changes.
inline void ShowRow(Workbench& bench, std::size_t row, char letter, const NumberBytes& bytes) {
  WatchShown& shown = bench.watchShown;
  const bool sameLetter = shown.written && shown.rowLetter[row] == letter;
  const bool sameValue = sameLetter && (letter == 0 || shown.rowBytes[row] == bytes);
  if (sameLetter && sameValue) return;
  ChangeRow(bench, row, letter, bytes, sameLetter);
}

// Shows the new values of the letters in `changed` in the rows that show those letters
// already; false as soon as one of them is in no row (a letter declared since, or bit 0: the
// table was reset), when the rows must be packed again.
bool ShowChangedValues(Workbench& bench, std::uint32_t changed) {
  const LetterTable<char>& rowLetter = bench.watchShown.rowLetter;
  for (std::uint32_t letters = changed; letters != 0; letters &= letters - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(letters));
    const char letter = LetterAt(k);
    const auto row = std::find(rowLetter.begin() + 1, rowLetter.end(), letter);
    if (row == rowLetter.end()) return false;
    ShowRow(bench, static_cast<std::size_t>(row - rowLetter.begin()), letter,
            bench.variables.values[k].bytes);
  }
  return true;
}

}  // namespace

// Each letter k empties row k and a declared one fills the next free row, so the rows end up
// packed: the declared letters in alphabetical order from row 1, every row below them empty.
// That end state is written here, leaving alone the cells that show it already.
// Letters are undeclared only by a reset (which marks the whole table changed) and declared
// only by a write (which marks the letter), so while every letter written since the last
// refresh is one the rows show, the rows keep their letters and only those rows need a look.
void RefreshWatch(Workbench& bench) {
  VariableTable& variables = bench.variables;
  WatchShown& shown = bench.watchShown;
  const std::uint32_t changed = variables.changed;
  if (shown.written && changed == 0) return;
  variables.changed = 0;
  if (shown.written && ShowChangedValues(bench, changed)) return;
  std::size_t nextRow = 1;
  for (std::size_t k = 1; k <= kLetterCount; ++k) {
    if (variables.declared[k] != 1) continue;
    ShowRow(bench, nextRow, LetterAt(k), variables.values[k].bytes);
    ++nextRow;
  }
  for (; nextRow <= kLetterCount; ++nextRow) ShowRow(bench, nextRow, 0, NumberBytes{});
  shown.written = true;
}

}  // namespace korvane
