// SPDX-License-Identifier: MIT
#include "window/variable_table.h"

#include "language/line_classifier.h"

namespace korvane {

// Resets and writes the letters' slots, 1 to 26, and records in `changed` which of them the next
// Watch refresh must look at.
void ResetVariables(VariableTable& table) {
  for (std::size_t i = 1; i <= kLetterCount; ++i) {
    table.names[i] = LetterAt(i);
    table.declared[i] = 0;
    table.values[i] = QuaternaryNumber{};
  }
  // This includes bit 0, which belongs to no letter and makes the refresh pack its rows again.
  table.changed = ~std::uint32_t{0};
}

void SetVariable(VariableTable& table, char letter, const std::array<std::uint8_t, 6>& bytes,
                 std::int16_t carry, std::int16_t shiftBit) {
  if (!IsLetter(letter)) return;
  QuaternaryNumber& value = table.values[LetterIndex(letter)];
  value.bytes = bytes;
  value.carry = carry;
  value.shiftBit = shiftBit;
  table.declared[LetterIndex(letter)] = 1;
  table.changed |= std::uint32_t{1} << LetterIndex(letter);
}

}  // namespace korvane
