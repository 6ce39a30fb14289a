/*
 * Keeps the variable table in step: a reset undeclares and zeroes the letters, a store writes
 * value, flags and declared mark together, and the comparison reads the raw bytes of both arrays.
 */
#include "interpreter/variable_table.h"

#include <cstring>
#include <type_traits>

#include "language/line_classifier.h"

namespace korvane {

// Compared as bytes: a value has no padding whose content could differ.
static_assert(std::has_unique_object_representations_v<QuaternaryNumber>);

bool SameVariables(const VariableTable& a, const VariableTable& b) {
  return std::memcmp(a.declared.data(), b.declared.data(), sizeof a.declared) == 0 &&
         std::memcmp(a.values.data(), b.values.data(), sizeof a.values) == 0;
}

void ResetVariables(VariableTable& table) {
  for (std::size_t i = 1; i <= 26; ++i) {
    // Index 1 gives code 97, 'a', and index 26 gives 122, 'z'; entry 0 is not touched.
    table.names[i] = static_cast<char>(96 + i);
    table.declared[i] = 0;
    table.values[i] = QuaternaryNumber{};
  }
}

void SetVariable(VariableTable& table, char letter, const std::array<std::uint8_t, 6>& bytes,
                 std::int16_t carry, std::int16_t shiftBit) {
  if (!IsLetter(letter)) return;
  QuaternaryNumber& value = table.values[LetterIndex(letter)];
  value.bytes = bytes;
  value.carry = carry;
  value.shiftBit = shiftBit;
  table.declared[LetterIndex(letter)] = 1;
}

}  // namespace korvane
