// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "language/letters.h"
#include "language/quaternary_number.h"

namespace korvane {

// The 26 variables a..z of the running program, in the slots of letter tables. A new table holds no
// names, nothing declared, all values zero. `changed` has bit k set once letter k has been written
// (bit 0 once the table was reset) since the Watch last showed the table, so that a refresh looks
// only at those letters; it starts with every bit set, so that a new table is shown whole.
struct VariableTable {
  LetterTable<char> names{};
  LetterTable<QuaternaryNumber> values{};
  LetterTable<std::uint8_t> declared{};
  std::uint32_t changed = ~std::uint32_t{0};
};

// Fills the names, undeclares every letter and sets every value (bytes and flags) to zero;
// marks the whole table changed.
void ResetVariables(VariableTable& table);

// Stores a value with its flag words into `letter`, marks it declared and changed. The letter
// must be 'a'..'z'; any other character is ignored.
void SetVariable(VariableTable& table, char letter, const std::array<std::uint8_t, 6>& bytes,
                 std::int16_t carry, std::int16_t shiftBit);

}  // namespace korvane
