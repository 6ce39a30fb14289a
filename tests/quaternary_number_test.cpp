// SPDX-License-Identifier: MIT
#include "language/quaternary_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace korvane {
namespace {

constexpr std::uint64_t kMask = (std::uint64_t{1} << 40) - 1;
constexpr std::uint64_t kTop = std::uint64_t{1} << 39;

QuaternaryNumber Make(bool negative, std::uint64_t magnitude) {
  QuaternaryNumber n;
  n.bytes[0] = negative ? 255 : 0;
  for (std::size_t i = 5; i >= 1; --i) {
    n.bytes[i] = static_cast<std::uint8_t>(magnitude & 0xFF);
    magnitude >>= 8;
  }
  return n;
}

// The operations of the edge table; each row names one.
enum class Op { kAdd, kCompare, kAnd, kOr, kShiftLeft, kShiftRight, kNegate };

struct EdgeCase {
  const char* what;
  Op op;
  bool aNegative;
  std::uint64_t a;
  bool bNegative;
  std::uint64_t b;
  // The result: sign and magnitude with the flags, or the comparison in `compare`.
  bool negative;
  std::uint64_t magnitude;
  int carry;
  int shiftBit;
  int compare;
};

constexpr std::uint64_t kMax = kMask;  // twenty base-4 digits 3

const EdgeCase kEdgeCases[] = {
    // Addition with both signs; opposite signs never overflow.
    {"+1 + -1 is +0", Op::kAdd, false, 1, true, 1, false, 0, 0, 0, 0},
    {"+3 + -5 is -2", Op::kAdd, false, 3, true, 5, true, 2, 0, 0, 0},
    {"+5 + -3 is +2", Op::kAdd, false, 5, true, 3, false, 2, 0, 0, 0},
    {"-5 + +3 is -2", Op::kAdd, true, 5, false, 3, true, 2, 0, 0, 0},
    {"-3 + -5 is -8", Op::kAdd, true, 3, true, 5, true, 8, 0, 0, 0},
    {"a carry between bytes: 255 + 1", Op::kAdd, false, 255, false, 1, false, 256, 0, 0, 0},
    {"borrow across zero bytes: +256 + -1", Op::kAdd, false, 256, true, 1, false, 255, 0, 0, 0},
    // Overflow at 2^40: the low 40 bits with the common sign, carry 1.
    {"+max + +1 overflows to +0", Op::kAdd, false, kMax, false, 1, false, 0, 1, 0, 0},
    {"-max + -1 overflows to -0", Op::kAdd, true, kMax, true, 1, true, 0, 1, 0, 0},
    {"+max + +max overflows", Op::kAdd, false, kMax, false, kMax, false, kMax - 1, 1, 0, 0},
    {"-max + +max is +0", Op::kAdd, true, kMax, false, kMax, false, 0, 0, 0, 0},
    {"+max + -max is +0", Op::kAdd, false, kMax, true, kMax, false, 0, 0, 0, 0},
    // A negative zero beside a non-zero magnitude counts as +0.
    {"-0 + +5 is +5", Op::kAdd, true, 0, false, 5, false, 5, 0, 0, 0},
    {"+5 + -0 is +5", Op::kAdd, false, 5, true, 0, false, 5, 0, 0, 0},
    {"-0 + -5 is -5", Op::kAdd, true, 0, true, 5, true, 5, 0, 0, 0},
    {"-5 + -0 is -5", Op::kAdd, true, 5, true, 0, true, 5, 0, 0, 0},
    {"-0 + +max is +max", Op::kAdd, true, 0, false, kMax, false, kMax, 0, 0, 0},
    // Two zeros keep what the steps give.
    {"-0 + +0 is -0", Op::kAdd, true, 0, false, 0, true, 0, 0, 0, 0},
    {"+0 + -0 is -0", Op::kAdd, false, 0, true, 0, true, 0, 0, 0, 0},
    {"-0 + -0 is -0", Op::kAdd, true, 0, true, 0, true, 0, 0, 0, 0},
    {"+0 + +0 is +0", Op::kAdd, false, 0, false, 0, false, 0, 0, 0, 0},
    // Comparison, both zeros equal.
    {"+0 = -0", Op::kCompare, false, 0, true, 0, false, 0, 0, 0, 0},
    {"-0 = +0", Op::kCompare, true, 0, false, 0, false, 0, 0, 0, 0},
    {"+256 > +1", Op::kCompare, false, 256, false, 1, false, 0, 0, 0, 1},
    {"+1 < +256", Op::kCompare, false, 1, false, 256, false, 0, 0, 0, -1},
    {"-2 < -1", Op::kCompare, true, 2, true, 1, false, 0, 0, 0, -1},
    {"-1 > -2", Op::kCompare, true, 1, true, 2, false, 0, 0, 0, 1},
    {"-1 < +0", Op::kCompare, true, 1, false, 0, false, 0, 0, 0, -1},
    {"+0 > -1", Op::kCompare, false, 0, true, 1, false, 0, 0, 0, 1},
    {"-0 > -5", Op::kCompare, true, 0, true, 5, false, 0, 0, 0, 1},
    {"+7 = +7", Op::kCompare, false, 7, false, 7, false, 0, 0, 0, 0},
    {"the low byte decides last: +0x0100 > +0x00FF", Op::kCompare, false, 0x100, false, 0xFF, false,
     0, 0, 0, 1},
    // AND and OR take the sign byte too.
    {"-5 and +3 is +1", Op::kAnd, true, 5, false, 3, false, 1, 0, 0, 0},
    {"-5 or +3 is -7", Op::kOr, true, 5, false, 3, true, 7, 0, 0, 0},
    {"-4 and -3 is -0", Op::kAnd, true, 4, true, 3, true, 0, 0, 0, 0},
    {"+4 or +3 is +7", Op::kOr, false, 4, false, 3, false, 7, 0, 0, 0},
    // One-bit shifts; the sign byte takes no part.
    {"+1 shifted right is +0, bit 1 out", Op::kShiftRight, false, 1, false, 0, false, 0, 0, 1, 0},
    {"+256 shifted right crosses a byte", Op::kShiftRight, false, 256, false, 0, false, 128, 0, 0,
     0},
    {"+2^39 shifted left is +0, carry 1", Op::kShiftLeft, false, kTop, false, 0, false, 0, 1, 0, 0},
    {"+128 shifted left crosses a byte", Op::kShiftLeft, false, 128, false, 0, false, 256, 0, 0, 0},
    // A byte of exactly 127 is the largest that keeps its top bit clear: nothing crosses.
    {"+127 shifted left stays in its byte", Op::kShiftLeft, false, 127, false, 0, false, 254, 0, 0,
     0},
    {"a top byte of 127 shifted left gives no carry", Op::kShiftLeft, false, 127ULL << 32, false, 0,
     false, 254ULL << 32, 0, 0, 0},
    {"-3 shifted left is -6", Op::kShiftLeft, true, 3, false, 0, true, 6, 0, 0, 0},
    {"-3 shifted right is -1", Op::kShiftRight, true, 3, false, 0, true, 1, 0, 1, 0},
    // Two's complement of the magnitude in 40 bits.
    {"negating 0 gives 0", Op::kNegate, false, 0, false, 0, false, 0, 0, 0, 0},
    {"negating 1 gives 2^40 - 1", Op::kNegate, false, 1, false, 0, false, kMax, 0, 0, 0},
    {"negating 256 keeps the zero byte below", Op::kNegate, true, 256, false, 0, true,
     (std::uint64_t{1} << 40) - 256, 0, 0, 0},
};

TEST(QuaternaryNumber, EdgeTable) {
  for (const EdgeCase& c : kEdgeCases) {
    SCOPED_TRACE(c.what);
    const QuaternaryNumber a = Make(c.aNegative, c.a);
    const QuaternaryNumber b = Make(c.bNegative, c.b);
    QuaternaryNumber r;
    r.ClearNumber();
    switch (c.op) {
      case Op::kAdd:
        r.AddNumbers(a, b);
        break;
      case Op::kCompare:
        EXPECT_EQ(a.CompareNumbers(b), c.compare);
        continue;
      case Op::kAnd:
        r.AndNumbers(a, b);
        break;
      case Op::kOr:
        r.OrNumbers(a, b);
        break;
      case Op::kShiftLeft:
        r = a;
        r.ShiftLeftOne();
        break;
      case Op::kShiftRight:
        r = a;
        r.ShiftRightOne();
        break;
      case Op::kNegate:
        r = a;
        r.NegateMagnitude();
        break;
    }
    EXPECT_EQ(r.bytes[0], c.negative ? 255 : 0);
    EXPECT_EQ(MagnitudeOf(r.bytes), c.magnitude);
    EXPECT_EQ(r.carry, c.carry);
    EXPECT_EQ(r.shiftBit, c.shiftBit);
  }
}

TEST(QuaternaryNumber, SetClearAndIsZero) {
  QuaternaryNumber n;
  n.SetNumber({255, 1, 2, 3, 4, 5}, 1, 1);
  EXPECT_EQ(n.bytes, (NumberBytes{255, 1, 2, 3, 4, 5}));
  EXPECT_EQ(n.carry, 1);
  EXPECT_EQ(n.shiftBit, 1);
  EXPECT_FALSE(n.IsZero());
  n.ClearNumber();
  EXPECT_EQ(n.bytes, NumberBytes{});
  EXPECT_EQ(n.carry, 0);
  EXPECT_EQ(n.shiftBit, 0);
  EXPECT_TRUE(Make(true, 0).IsZero());  // a negative zero is zero
  EXPECT_FALSE(Make(false, kTop).IsZero());
}

TEST(QuaternaryNumber, FlagsOfTheOtherDirectionAreKept) {
  QuaternaryNumber n = Make(false, 3);
  n.shiftBit = 1;
  n.ShiftLeftOne();
  EXPECT_EQ(n.shiftBit, 1);  // a left shift sets only the carry
  n.carry = 1;
  n.ShiftRightOne();
  EXPECT_EQ(n.carry, 1);  // a right shift sets only the shift bit
  QuaternaryNumber r;
  r.carry = 1;
  r.shiftBit = 1;
  r.OrNumbers(Make(false, 1), Make(false, 2));
  EXPECT_EQ(r.carry, 1);
  EXPECT_EQ(r.shiftBit, 1);
}

TEST(QuaternaryNumber, ParseQuaternary) {
  struct Case {
    const char* what;
    std::string text;
    NumberBytes bytes;
  };
  const Case cases[] = {
      {"a single digit", "1", {0, 0, 0, 0, 0, 1}},
      {"minus one in 24 digits", "3333" + std::string(19, '0') + "1", {255, 0, 0, 0, 0, 1}},
      {"twenty digits 3", std::string(20, '3'), {0, 255, 255, 255, 255, 255}},
      {"the empty text", "", {0, 0, 0, 0, 0, 0}},
      {"a byte boundary", "10000", {0, 0, 0, 0, 1, 0}},
      {"past 24 characters is ignored", std::string(23, '0') + "1" + "333", {0, 0, 0, 0, 0, 1}},
      {"a padded text keeps its characters", "1;", {0, 0, 0, 0, 0, 15}},
      // any character counts as its code minus '0', modulo 256
      {"letters wrap", "zzzz", {0, 0, 0, 0, 0, 146}},  // 74 * 85 = 6290, less 24 * 256
      {"a high byte wraps as unsigned",
       "\xff"
       "000",
       {0, 0, 0, 0, 0, 192}},  // 207 * 64
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParseQuaternary(c.text), c.bytes);
  }
}

TEST(QuaternaryNumber, FormatQuaternary) {
  EXPECT_EQ(FormatQuaternary({0, 0, 0, 0, 0, 0}), "0000.0000.0000.0000.0000.0000.");
  EXPECT_EQ(FormatQuaternary(Make(true, 1).bytes), "3333.0000.0000.0000.0000.0001.");
  EXPECT_EQ(FormatQuaternary(Make(false, 22).bytes), "0000.0000.0000.0000.0000.0112.");
  EXPECT_EQ(FormatQuaternary(Make(false, 255).bytes), "0000.0000.0000.0000.0000.3333.");
  EXPECT_EQ(FormatQuaternary(Make(false, 256).bytes), "0000.0000.0000.0000.0001.0000.");
  EXPECT_EQ(FormatQuaternary(Make(true, 5).bytes), "3333.0000.0000.0000.0000.0011.");
  EXPECT_EQ(FormatQuaternary(Make(false, kMax).bytes), "0000.3333.3333.3333.3333.3333.");
  std::string reused = "some longer text that is replaced entirely by the display form";
  FormatQuaternaryInto(Make(false, 1).bytes, reused);
  EXPECT_EQ(reused, "0000.0000.0000.0000.0000.0001.");
  // Texts that no value shows read back as none.
  for (const std::string_view text : {"0000.0000.0000.0000.0000.0004.",      // not a base-4 digit
                                      "1000.0000.0000.0000.0000.0001.",      // no sign group
                                      "0000.0000.0000.0000.0000.0001",       // the last dot missing
                                      "0000.0000.0000.0000.0000.00001."}) {  // a digit too many
    EXPECT_FALSE(ParseDisplayForm(text)) << text;
  }
}

// A plain model of the same arithmetic: a sign and a 64-bit magnitude kept below 2^40.
struct Reference {
  bool negative;
  std::uint64_t magnitude;
};

struct ReferenceSum {
  Reference value;
  int carry;
};

ReferenceSum ReferenceAdd(Reference a, Reference b) {
  if (a.negative && a.magnitude == 0 && b.magnitude != 0) a.negative = false;
  if (b.negative && b.magnitude == 0 && a.magnitude != 0) b.negative = false;
  if (a.negative == b.negative) {
    const std::uint64_t sum = a.magnitude + b.magnitude;
    return {{a.negative, sum & kMask}, sum > kMask ? 1 : 0};
  }
  const Reference& positive = a.negative ? b : a;
  const Reference& negative = a.negative ? a : b;
  if (negative.magnitude == 0) return {{true, 0}, 0};  // only two zeros get here
  if (positive.magnitude >= negative.magnitude) {
    return {{false, positive.magnitude - negative.magnitude}, 0};
  }
  return {{true, negative.magnitude - positive.magnitude}, 0};
}

int ReferenceCompare(const Reference& a, const Reference& b) {
  const auto value = [](const Reference& r) {
    const auto m = static_cast<std::int64_t>(r.magnitude);
    return r.negative ? -m : m;
  };
  return value(a) > value(b) ? 1 : (value(a) < value(b) ? -1 : 0);
}

// The base-4 display of a reference value, digit by digit.
std::string ReferenceDisplay(const Reference& r) {
  std::string text = r.negative ? "3333." : "0000.";
  for (int byte = 4; byte >= 0; --byte) {
    const auto b = static_cast<unsigned>((r.magnitude >> (8 * byte)) & 0xFF);
    for (int digit = 3; digit >= 0; --digit) {
      text.push_back(static_cast<char>('0' + ((b >> (2 * digit)) & 3U)));
    }
    text.push_back('.');
  }
  return text;
}

Reference RandomValue(std::mt19937_64& random) {
  // Mostly any magnitude, often one at an edge, so that carries and zeros are met often.
  static constexpr std::uint64_t kEdges[] = {0, 1, 2, 255, 256, kTop - 1, kTop, kMax - 1, kMax};
  const std::uint64_t pick = random() % 4;
  std::uint64_t magnitude = random() & kMask;
  if (pick == 0) magnitude = kEdges[random() % std::size(kEdges)];
  if (pick == 1) magnitude &= 0xFFFF;
  return {(random() & 1) != 0, magnitude};
}

TEST(QuaternaryNumber, AgreesWithA64BitModelOnRandomValues) {
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 100000; ++i) {
    const Reference ra = RandomValue(random);
    const Reference rb = RandomValue(random);
    const QuaternaryNumber a = Make(ra.negative, ra.magnitude);
    const QuaternaryNumber b = Make(rb.negative, rb.magnitude);
    SCOPED_TRACE(ReferenceDisplay(ra) + " with " + ReferenceDisplay(rb));

    QuaternaryNumber sum;
    sum.ClearNumber();
    sum.AddNumbers(a, b);
    const ReferenceSum expected = ReferenceAdd(ra, rb);
    ASSERT_EQ(FormatQuaternary(sum.bytes), ReferenceDisplay(expected.value));
    ASSERT_EQ(sum.carry, expected.carry);
    // The display form reads back into the bytes it shows.
    ASSERT_EQ(ParseDisplayForm(FormatQuaternary(sum.bytes)), sum.bytes);
    ASSERT_EQ(MagnitudeOf(sum.bytes), expected.value.magnitude);
    const auto magnitude = static_cast<std::int64_t>(expected.value.magnitude);
    ASSERT_EQ(SignedValueOf(sum.bytes), expected.value.negative ? -magnitude : magnitude);

    ASSERT_EQ(a.CompareNumbers(b), ReferenceCompare(ra, rb));

    QuaternaryNumber both;
    both.AndNumbers(a, b);
    ASSERT_EQ(FormatQuaternary(both.bytes),
              ReferenceDisplay({ra.negative && rb.negative, ra.magnitude & rb.magnitude}));
    QuaternaryNumber either;
    either.OrNumbers(a, b);
    ASSERT_EQ(FormatQuaternary(either.bytes),
              ReferenceDisplay({ra.negative || rb.negative, ra.magnitude | rb.magnitude}));

    QuaternaryNumber left = a;
    left.ShiftLeftOne();
    ASSERT_EQ(FormatQuaternary(left.bytes),
              ReferenceDisplay({ra.negative, (ra.magnitude << 1) & kMask}));
    ASSERT_EQ(left.carry, (ra.magnitude & kTop) != 0 ? 1 : 0);
    QuaternaryNumber right = a;
    right.ShiftRightOne();
    ASSERT_EQ(FormatQuaternary(right.bytes), ReferenceDisplay({ra.negative, ra.magnitude >> 1}));
    ASSERT_EQ(right.shiftBit, static_cast<int>(ra.magnitude & 1));

    QuaternaryNumber negated = a;
    negated.NegateMagnitude();
    ASSERT_EQ(MagnitudeOf(negated.bytes), ((std::uint64_t{1} << 40) - ra.magnitude) & kMask);

    // The display form without its dots is the 24-digit text form, which parses back.
    std::string digits = FormatQuaternary(a.bytes);
    std::erase(digits, '.');
    ASSERT_EQ(ParseQuaternary(digits), a.bytes);
  }
}

// The rule of a constant's bytes written out plainly: left-padded to 24 characters, four
// characters a byte, each counting its code minus '0', modulo 256.
NumberBytes PlainBytes(std::string_view text) {
  std::string padded = std::string(text.size() < 24 ? 24 - text.size() : 0, '0');
  padded.append(text.substr(0, 24 - padded.size()));
  NumberBytes bytes{};
  for (std::size_t b = 0; b < bytes.size(); ++b) {
    unsigned value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      value = value * 4U + (static_cast<unsigned char>(padded[4 * b + k]) - unsigned{'0'});
    }
    bytes[b] = static_cast<std::uint8_t>(value % 256U);
  }
  return bytes;
}

// The whole value built in registers holds the bytes of the plain rule and zero flags, for
// texts of every length and characters beyond the digits.
TEST(QuaternaryNumber, ParseQuaternaryNumberAgreesWithThePlainRule) {
  const char* const texts[] = {
      "",                              // empty: zero
      "3",                             // one digit
      "10203",                         // padding that ends inside a byte
      "33333333333333333333",          // twenty digits
      "333300000000000000000001",      // twenty-four, the sign group set
      "1111222233330000111122223333",  // beyond twenty-four: the rest ignored
      "9z",                            // characters past '3' wrap modulo 256
      "/ ",                            // characters below '0' wrap as well
      "000;000a",                      // ';' and 'a' inside a byte
  };
  for (const char* text : texts) {
    const QuaternaryNumber value = ParseQuaternaryNumber(text);
    EXPECT_EQ(value.bytes, PlainBytes(text)) << "text: " << text;
    EXPECT_EQ(value.carry, 0) << "text: " << text;
    EXPECT_EQ(value.shiftBit, 0) << "text: " << text;
  }
}

}  // namespace
}  // namespace korvane
