#pragma once

#include <array>
#include <cstdint>

namespace korvane {

// One value of the language: a sign byte (0 non-negative, 255 negative) and a 40-bit
// magnitude in bytes 1..5, most significant first, plus the two flag words the last
// operation left. Copied by value; never allocates.
struct QuaternaryNumber {
  std::array<std::uint8_t, 6> bytes{};
  std::int16_t carry = 0;
  std::int16_t shiftBit = 0;
};

}  // namespace korvane
