// SPDX-License-Identifier: MIT
#include "workbench/trace_sheet.h"

#include <cstdint>

#include "interpreter/narration.h"
#include "interpreter/trace.h"
#include "language/letters.h"
#include "language/text_helpers.h"
#include "window/display_text.h"

namespace korvane {
namespace {

// `text` with each byte taken as Latin-1, written as UTF-8.
std::string Latin1AsUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, a byte from 0x80 up would be negative and pass the test below as
    // ASCII.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      // The top two bits go into the lead byte and the low six into the next: 0xE9 gives 0xC3
      // 0xA9.
      out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return out;
}

// One CSV field: quoted, its quotes doubled, when it holds a comma, a quote, CR or LF.
void AppendCsvField(std::string& out, std::string_view field) {
  // Testing the field before conversion is enough, since bytes from 0x80 up never turn into one of
  // these ASCII characters.
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += Latin1AsUtf8(field);
    return;
  }
  out.push_back('"');
  // A field a"b comes out as "a""b". Bytes can be converted one at a time because each Latin-1
  // byte maps to UTF-8 on its own.
  for (const char c : field) {
    if (c == '"') out.push_back('"');
    out += Latin1AsUtf8(std::string_view(&c, 1));
  }
  out.push_back('"');
}

void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out.push_back(',');
    AppendCsvField(out, fields[i]);
  }
  out += "\r\n";
}

}  // namespace

std::vector<char> TraceLetters(std::span<const TraceRow> rows) {
  std::uint32_t declared = 0;
  // Bit k stands for the letter of index k, so the OR has a bit for each letter declared in at
  // least one row: masks 0b0010 and 0b1000 give 0b1010, letters 1 and 3.
  for (const TraceRow& row : rows) declared |= row.declared;
  std::vector<char> letters;
  // Letter indexes start at 1; bit 0 is not looked at.
  for (std::size_t k = 1; k <= kLetterCount; ++k) {
    if ((declared >> k & 1U) != 0) letters.push_back(LetterAt(k));
  }
  return letters;
}

std::string TraceValueCell(const TraceRow& row, char letter, bool decimal) {
  const std::size_t k = LetterIndex(letter);
  if ((row.declared >> k & 1U) == 0) return "";
  const NumberBytes& value = row.values[k];
  std::string text = Base4Text(value);
  if (decimal) text += " (" + DecimalText(value) + ")";
  return text;
}

TraceCellFacts TraceCellFactsOf(const TraceRow& row, char letter) {
  TraceCellFacts facts;
  facts.letter = letter;
  const std::size_t k = LetterIndex(letter);
  facts.declared = (row.declared >> k & 1U) != 0;
  if (facts.declared) facts.value = ValueWords(row.values[k]);
  facts.written = (row.written >> k & 1U) != 0;
  // The loop runs on after a match, so if a letter has several predictions the last one supplies
  // both text and verdict.
  for (const Prediction& prediction : row.predictions) {
    if (prediction.letter != letter) continue;
    facts.predicted = prediction.text;
    facts.right = prediction.right;
  }
  return facts;
}

std::string TraceCellLabel(const TraceCellFacts& facts) {
  const std::string name(1, facts.letter);
  if (!facts.declared) return name + " undeclared";
  std::string label = name + " = " + facts.value;
  if (facts.written) label += ", written by this press";
  // The verdict is read only with a prediction present; without one, `right` is just its default
  // false.
  if (facts.predicted) {
    label += ", predicted " + *facts.predicted + ": " + (facts.right ? "right" : "wrong");
  }
  return label;
}

TraceSheet MakeTraceSheet(std::span<const TraceRow> rows, bool emptyValues) {
  TraceSheet sheet;
  // Chosen once over all rows, so the header and every row have the same columns; a row where one
  // of these letters is still undeclared gets an empty cell there.
  sheet.letters = TraceLetters(rows);
  sheet.header = TraceSheetHeader(sheet.letters);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    sheet.cells.push_back(TraceSheetRow(rows, i, sheet.letters, emptyValues));
  }
  return sheet;
}

std::vector<std::string> TraceSheetHeader(std::span<const char> letters) {
  std::vector<std::string> header = {"press", "line", "statement"};
  // Builds a string of one character. Letters a and c give press, line, statement, a, c,
  // narration, which puts the first value at kFirstValueColumn.
  for (const char letter : letters) header.emplace_back(1, letter);
  header.emplace_back("narration");
  return header;
}

std::vector<std::string> TraceSheetRow(std::span<const TraceRow> rows, std::size_t index,
                                       std::span<const char> letters, bool emptyValues) {
  const TraceRow& row = rows[index];
  // A negative line number means there is none to show, and the cell stays empty.
  std::vector<std::string> cells = {std::to_string(row.press),
                                    row.line < 0 ? "" : LineNumberText(row.line), row.text};
  for (const char letter : letters) {
    // An empty cell is still pushed for a worksheet, or the narration would move left under a
    // letter. Sheets carry the base 4 text without the decimal value.
    cells.push_back(emptyValues ? "" : TraceValueCell(row, letter, false));
  }
  cells.push_back(emptyValues ? "" : TraceNarration(rows, index));
  return cells;
}

std::string TraceCsv(const TraceSheet& sheet) {
  std::string out;
  // UTF-8 conversion happens only while records are appended; the sheet itself keeps its 8-bit
  // texts.
  AppendCsvRecord(out, sheet.header);
  for (const std::vector<std::string>& cells : sheet.cells) AppendCsvRecord(out, cells);
  return out;
}

}  // namespace korvane
