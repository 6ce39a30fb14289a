// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "window/trace_table.h"

namespace korvane {

// The trace table as a sheet of texts, the one form the window, its CSV file, its printout and
// the page share: the columns press, line, statement, one per letter declared in any of the
// rows (in alphabetical order), then the narration; a row per press.
struct TraceSheet {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> cells;
  std::vector<char> letters;  // the letter of each value column, the fourth column on
};

// The index of a sheet's first value column.
inline constexpr std::size_t kFirstValueColumn = 3;

// The letters declared in any of `rows`, in alphabetical order.
std::vector<char> TraceLetters(std::span<const TraceRow> rows);

// The text of the cell of `row` for `letter`: its value in base 4 as a learner writes it, with
// the decimal value after it when `decimal` ("10 (4)"); empty while it is undeclared.
std::string TraceValueCell(const TraceRow& row, char letter, bool decimal);

// What the label of a value cell (its tooltip, what a screen reader reads) says, for a front end
// that words it in its own language: the letter, its value in words (ValueWords) while it is
// declared, whether the press wrote it, and the prediction made for it with its verdict.
struct TraceCellFacts {
  char letter = 0;
  bool declared = false;
  std::string value;
  bool written = false;
  std::optional<std::string> predicted;  // the text typed; nullopt for no prediction
  bool right = false;
};

// The facts of the value cell of `row` for `letter`. Never fails.
TraceCellFacts TraceCellFactsOf(const TraceRow& row, char letter);

// The label of a value cell in English: "a undeclared", or "a = 10 (4 in decimal)" followed
// by ", written by this press" and ", predicted 3: wrong" where they apply.
std::string TraceCellLabel(const TraceCellFacts& facts);

// The header of a sheet with a value column for each of `letters`: press, line, statement,
// the letters, narration.
std::vector<std::string> TraceSheetHeader(std::span<const char> letters);

// The cells of row `index` of `rows` as the sheet has them, with a value column for each of
// `letters` (TraceLetters of the rows shown): press, line, statement, values, narration.
// With `emptyValues` the value cells and the narration are empty. `index` must be a row.
std::vector<std::string> TraceSheetRow(std::span<const TraceRow> rows, std::size_t index,
                                       std::span<const char> letters, bool emptyValues);

// The sheet of `rows`. With `emptyValues` (a worksheet to fill in by hand) the value cells and
// the narration are left empty, and the columns stay. Texts are the program's 8-bit bytes.
TraceSheet MakeTraceSheet(std::span<const TraceRow> rows, bool emptyValues);

// `sheet` as CSV (RFC 4180): the header row first, every field quoted where it holds a comma,
// a quote, CR or LF (a quote doubled), each record ended by CR LF; the 8-bit texts written as
// UTF-8 (each byte taken as Latin-1). Never fails.
std::string TraceCsv(const TraceSheet& sheet);

}  // namespace korvane
