// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "language/letters.h"

namespace korvane {

// What the optimizer knows about one program line: its recorded two-operand assignment, if
// any, with canonical operands and the stamp of its operand values, and the spare letter its
// expression was merged into (0 = none). target is only meaningful where recorded is 1.
struct ExpressionSlot {
  std::string leftOperand;
  std::string rightOperand;
  char target = 0;
  std::string operatorText;
  char tempLetter = 0;
  std::int16_t stamp = -1;
  std::uint8_t recorded = 0;
};

// The optimizer's work table for one Optimize command: one slot per program line, indexed by
// the 0-based line index, and per letter (slot 1 = 'a' ... 26 = 'z', slot 0 unused) the
// latest line that assigned it and whether it may still be taken as a spare letter.
// The line slots are a vector sized to the program rather than a fixed array, so a program
// of any length the editor allows (up to 32767 lines) is treated by the same rules.
struct ExpressionTable {
  std::vector<ExpressionSlot> lines;
  LetterTable<std::int16_t> lastDefinition{};
  LetterTable<std::uint8_t> letterFree{};
};

// Empties the table for a program of `lineCount` lines: that many line slots at their reset
// values, every lastDefinition -1, every letter free. A negative count gives no slot.
void ResetExpressionTable(ExpressionTable& table, int lineCount);

// Stores the two-operand assignment of `line` and stamps it with the latest earlier line that
// assigned one of its letter operands (-1 for none or for two constants); then `target`
// counts as assigned on `line`. A line beyond the slots grows the table; a negative line or a
// target that is not a letter a..z records nothing.
void RecordAssignment(ExpressionTable& table, std::string_view left, std::string_view right,
                      char target, std::string_view operatorText, std::int16_t line);

}  // namespace korvane
