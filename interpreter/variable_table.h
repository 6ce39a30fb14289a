#pragma once

#include <array>
#include <cstdint>

#include "interpreter/quaternary_number.h"

namespace korvane {

// The 26 variables a..z of the running program, indexed 1..26 (letter code minus 96); entry
// 0 exists and is never used. A new table holds no names, nothing declared, all values zero.
struct VariableTable {
  std::array<char, 27> names{};
  std::array<QuaternaryNumber, 27> values{};
  std::array<std::uint8_t, 27> declared{};
};

// True when both tables declare the same letters and hold the same values with the same flag
// words (the names are not compared). Never fails.
bool SameVariables(const VariableTable& a, const VariableTable& b);

// Fills the names, undeclares every letter and sets every value (bytes and flags) to zero.
void ResetVariables(VariableTable& table);

// Stores a value with its flag words into `letter` and marks it declared. The letter must be
// 'a'..'z'; any other character is ignored.
void SetVariable(VariableTable& table, char letter, const std::array<std::uint8_t, 6>& bytes,
                 std::int16_t carry, std::int16_t shiftBit);

}  // namespace korvane
