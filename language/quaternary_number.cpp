// SPDX-License-Identifier: MIT
#include "language/quaternary_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace korvane {
namespace {

constexpr std::size_t kDigits = 24;
// The bytes of a value, six of four digits each.
constexpr std::size_t kBytes = std::tuple_size_v<NumberBytes>;

bool IsNegativeZero(const QuaternaryNumber& n) {
  return n.bytes[0] == kNegative && n.IsZero();
}

}  // namespace

void QuaternaryNumber::SetNumber(const NumberBytes& newBytes, std::int16_t newCarry,
                                 std::int16_t newShiftBit) {
  bytes = newBytes;
  carry = newCarry;
  shiftBit = newShiftBit;
}

void QuaternaryNumber::ClearNumber() {
  bytes = {};
  carry = 0;
  shiftBit = 0;
}

bool QuaternaryNumber::IsZero() const {
  return (bytes[1] | bytes[2] | bytes[3] | bytes[4] | bytes[5]) == 0;
}

void QuaternaryNumber::NegateMagnitude() {
  std::size_t i = 5;
  while (i >= 1 && bytes[i] == 0) --i;
  if (i == 0) return;  // a zero magnitude stays 0
  bytes[i] = static_cast<std::uint8_t>(256 - bytes[i]);
  for (std::size_t above = i - 1; above >= 1; --above) {
    bytes[above] = static_cast<std::uint8_t>(255 - bytes[above]);
  }
}

void QuaternaryNumber::AddNumbers(QuaternaryNumber a, QuaternaryNumber b) {
  // A negative zero beside a non-zero magnitude is +0 here (see the note on the struct).
  if (IsNegativeZero(a) && !b.IsZero()) a.bytes[0] = 0;
  if (IsNegativeZero(b) && !a.IsZero()) b.bytes[0] = 0;

  const bool aNegative = a.bytes[0] == kNegative;
  const bool bNegative = b.bytes[0] == kNegative;
  const bool oppositeSigns = aNegative != bNegative;
  if (oppositeSigns) (aNegative ? a : b).NegateMagnitude();
  if (aNegative && bNegative) bytes[0] = kNegative;

  for (std::size_t i = 5; i >= 1; --i) {
    const int sum = a.bytes[i] + b.bytes[i] + carry;
    carry = sum > 255 ? 1 : 0;
    bytes[i] = static_cast<std::uint8_t>(carry == 1 ? sum - 256 : sum);
  }

  if (oppositeSigns) {
    // No carry: the negative addend had the larger magnitude.
    if (carry == 0) {
      NegateMagnitude();
      bytes[0] = kNegative;
    }
    carry = 0;
  }
}

void QuaternaryNumber::OrNumbers(const QuaternaryNumber& a, const QuaternaryNumber& b) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(a.bytes[i] | b.bytes[i]);
  }
}

void QuaternaryNumber::AndNumbers(const QuaternaryNumber& a, const QuaternaryNumber& b) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(a.bytes[i] & b.bytes[i]);
  }
}

void QuaternaryNumber::ShiftLeftOne() {
  carry = 0;
  for (std::size_t i = 5; i >= 1; --i) {
    const int shifted = 2 * bytes[i] + carry;
    carry = bytes[i] > 127 ? 1 : 0;
    bytes[i] = static_cast<std::uint8_t>(carry == 1 ? shifted - 256 : shifted);
  }
}

void QuaternaryNumber::ShiftRightOne() {
  shiftBit = 0;
  for (std::size_t i = 1; i <= 5; ++i) {
    const int shifted = bytes[i] / 2 + 128 * shiftBit;
    shiftBit = static_cast<std::int16_t>(bytes[i] & 1);
    bytes[i] = static_cast<std::uint8_t>(shifted);
  }
}

int QuaternaryNumber::CompareNumbers(const QuaternaryNumber& other) const {
  if (IsZero() && other.IsZero()) return 0;
  if (bytes[0] == 0 && other.bytes[0] == kNegative) return 1;
  if (bytes[0] == kNegative && other.bytes[0] == 0) return -1;
  // Equal signs: the first differing magnitude byte decides, the other way round for negatives.
  const int direction = bytes[0] == kNegative ? -1 : 1;
  for (std::size_t i = 1; i <= 5; ++i) {
    if (bytes[i] != other.bytes[i]) return bytes[i] > other.bytes[i] ? direction : -direction;
  }
  return 0;
}

QuaternaryNumber ParseQuaternaryNumber(std::string_view text) {
  // Left-pad to 24 characters without building the padded text: position p of the padded
  // text is '0' before the text starts. A padding digit adds 0 to its byte, and the bytes
  // are shifted left by two bits per digit, so only the digits of the text itself need a
  // step; the arithmetic wraps modulo 256. Each byte is worked out in a register and the six
  // go into one word, byte b at bit 8b, stored whole (see the benchmark notes).
  const std::size_t padding = text.size() < kDigits ? kDigits - text.size() : 0;
  std::uint64_t word = 0;
  for (std::size_t b = 0; b < kBytes; ++b) {
    unsigned byte = 0;
    for (std::size_t p = std::max(4 * b, padding); p < 4 * b + 4; ++p) {
      const auto digit = static_cast<unsigned>(static_cast<unsigned char>(text[p - padding])) -
                         static_cast<unsigned>('0');
      byte = (byte * 4U + digit) % 256U;
    }
    word |= std::uint64_t{byte} << (8 * b);
  }
  QuaternaryNumber value;
  if constexpr (std::endian::native == std::endian::little) {
    // Stored as one word, the zero carry after the six bytes, so that a caller may read the
    // value whole at once.
    static_assert(std::is_trivially_copyable_v<QuaternaryNumber> &&
                  offsetof(QuaternaryNumber, carry) == sizeof(NumberBytes) &&
                  sizeof(NumberBytes) + sizeof(std::int16_t) == sizeof(std::uint64_t));
    std::memcpy(static_cast<void*>(&value), &word, sizeof word);
  } else {
    for (std::size_t b = 0; b < kBytes; ++b) {
      value.bytes[b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
  }
  return value;
}

NumberBytes ParseQuaternary(std::string_view text) {
  return ParseQuaternaryNumber(text).bytes;
}

// The four base-4 digits of every byte value, so that a display is six copies.
constexpr std::array<std::array<char, 4>, 256> kByteDigits = [] {
  std::array<std::array<char, 4>, 256> table{};
  for (unsigned value = 0; value < 256; ++value) {
    for (unsigned k = 0; k < 4; ++k) {
      table[value][3 - k] = static_cast<char>('0' + ((value >> (2 * k)) & 3U));
    }
  }
  return table;
}();

void FormatQuaternaryInto(const NumberBytes& bytes, std::string& out) {
  out.resize(30);
  char* at = out.data();
  for (const std::uint8_t byte : bytes) {
    const std::array<char, 4>& digits = kByteDigits[byte];
    at[0] = digits[0];
    at[1] = digits[1];
    at[2] = digits[2];
    at[3] = digits[3];
    at[4] = '.';
    at += 5;
  }
}

std::string FormatQuaternary(const NumberBytes& bytes) {
  std::string text;
  FormatQuaternaryInto(bytes, text);
  return text;
}

std::optional<NumberBytes> ParseDisplayForm(std::string_view text) {
  constexpr std::size_t kGroupLength = 5;  // four digits and a dot
  NumberBytes bytes{};
  if (text.size() != bytes.size() * kGroupLength) return std::nullopt;
  for (std::size_t group = 0; group < bytes.size(); ++group) {
    const std::string_view digits = text.substr(group * kGroupLength, kGroupLength);
    if (digits[4] != '.') return std::nullopt;
    unsigned byte = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      if (digits[i] < '0' || digits[i] > '3') return std::nullopt;
      byte = byte * 4 + static_cast<unsigned>(digits[i] - '0');
    }
    bytes[group] = static_cast<std::uint8_t>(byte);
  }
  if (bytes[0] != 0 && bytes[0] != kNegative) return std::nullopt;
  return bytes;
}

std::uint64_t MagnitudeOf(const NumberBytes& bytes) {
  std::uint64_t magnitude = 0;
  for (std::size_t i = 1; i < bytes.size(); ++i) magnitude = magnitude * 256 + bytes[i];
  return magnitude;
}

std::int64_t SignedValueOf(const NumberBytes& bytes) {
  const auto magnitude = static_cast<std::int64_t>(MagnitudeOf(bytes));
  return bytes[0] == kNegative ? -magnitude : magnitude;
}

std::string DecimalText(const NumberBytes& bytes) {
  std::string text = bytes[0] == kNegative ? "-" : "";
  text.append(std::to_string(MagnitudeOf(bytes)));
  return text;
}

}  // namespace korvane
