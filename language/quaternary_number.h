// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The six bytes of a value: the sign byte, then the magnitude, most significant byte first.
using NumberBytes = std::array<std::uint8_t, 6>;

// The sign byte of a negative value (a non-negative one has 0).
inline constexpr std::uint8_t kNegative = 255;

// Representation. A value is sign and magnitude, not two's complement: bytes[0] is the sign
// byte (0 non-negative, 255 negative; no other value occurs) and bytes[1..5] are an unsigned
// 40-bit magnitude, bytes[5] the least significant. The magnitude runs from 0 to 2^40 - 1.
//
// Carry rule. AddNumbers adds the magnitudes byte by byte from bytes[5] up; for numbers of
// opposite signs it first takes the two's complement (in 40 bits) of the negative addend's
// magnitude, so such a sum never overflows and the carry out of the top only tells which
// magnitude was the larger. For equal signs a carry out of the top is an overflow: `carry`
// is then 1 and the result holds the low 40 bits of the sum with the common sign. The shifts
// leave the bit they pushed out in `carry` (left) or `shiftBit` (right).
//
// Negative zero. Sign byte 255 with magnitude 0 is a second form of zero. IsZero and
// CompareNumbers take it as zero, AndNumbers/OrNumbers and the shifts keep or make it as the
// bytes say, and it is displayed with its sign group 3333. Only one case is mended: in
// AddNumbers a negative zero meeting a non-zero magnitude counts as +0, because its two's
// complement is 0 and the steps would otherwise give the negative number of magnitude
// 2^40 minus the other one (-0 + 5 would be -(2^40 - 5)). Two zeros added keep what the steps
// give (-0 + 0 and -0 + -0 are -0).
//
// Every operation works in place on fixed fields and never allocates.
struct QuaternaryNumber {
  NumberBytes bytes{};
  std::int16_t carry = 0;
  std::int16_t shiftBit = 0;

  // this := the given fields.
  void SetNumber(const NumberBytes& newBytes, std::int16_t newCarry, std::int16_t newShiftBit);

  // Every field of this := 0.
  void ClearNumber();

  // True when the magnitude is 0, whatever the sign byte.
  bool IsZero() const;

  // The magnitude := its two's complement in 40 bits (0 stays 0); sign and flags unchanged.
  void NegateMagnitude();

  // this := a + b, `carry` 1 on overflow (equal signs whose magnitudes sum to 2^40 or more).
  // this must have been cleared first.
  void AddNumbers(QuaternaryNumber a, QuaternaryNumber b);

  // bytes[i] := a.bytes[i] OR b.bytes[i] for all six bytes, the sign byte included; flags kept.
  void OrNumbers(const QuaternaryNumber& a, const QuaternaryNumber& b);

  // bytes[i] := a.bytes[i] AND b.bytes[i] for all six bytes, the sign byte included; flags kept.
  void AndNumbers(const QuaternaryNumber& a, const QuaternaryNumber& b);

  // The magnitude shifted left one bit; `carry` := the bit pushed out at the top.
  void ShiftLeftOne();

  // The magnitude shifted right one bit; `shiftBit` := the bit pushed out at the bottom.
  void ShiftRightOne();

  // +1 when this is the greater, -1 when the smaller, 0 when equal (both zeros are equal).
  int CompareNumbers(const QuaternaryNumber& other) const;
};

// The bytes of a constant: the text left-padded with '0' to 24 characters, then four
// characters per byte, each digit being its character code minus '0', all modulo 256 (no
// character is rejected); characters beyond the 24th are ignored and the empty text is zero.
NumberBytes ParseQuaternary(std::string_view text);

// The value of a constant: ParseQuaternary's bytes with both flag words 0. Never fails.
QuaternaryNumber ParseQuaternaryNumber(std::string_view text);

// The display form: each byte as four base-4 digits followed by '.', 30 characters, such as
// "3333.0000.0000.0000.0000.0001." for minus one.
std::string FormatQuaternary(const NumberBytes& bytes);

// The display form written into `out` (its old content replaced), reusing its storage.
void FormatQuaternaryInto(const NumberBytes& bytes, std::string& out);

// The bytes whose display form is `text`, as a Watch value cell shows them; nullopt for a
// text that is not six dot-ended groups of four base-4 digits with a sign group of 0000 or
// 3333.
std::optional<NumberBytes> ParseDisplayForm(std::string_view text);

// The 40-bit magnitude of `bytes` as a number, whatever the sign byte.
std::uint64_t MagnitudeOf(const NumberBytes& bytes);

// The value of `bytes` as a signed number; a negative zero gives 0.
std::int64_t SignedValueOf(const NumberBytes& bytes);

// The value of `bytes` in decimal as a window shows it ("-5"); a negative zero shows as "-0".
std::string DecimalText(const NumberBytes& bytes);

}  // namespace korvane
