// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "language/line_classifier.h"
#include "language/text_helpers.h"

namespace korvane {
namespace {

struct NormalizeCase {
  const char* input;
  const char* expected;
};

TEST(NormalizeLine, Cases) {
  const NormalizeCase cases[] = {
      // leading spaces go, a double space shrinks, the space before ';' stays
      {"  a:=b  +c ;\r\n", "a:=b +c ;"},
      // nothing but spaces
      {"     ", ""},
      // two characters without a break: too short, even though visible
      {"ab", ""},
      // the same two characters followed by a break survive
      {"ab\r\n", "ab"},
      // one character and a break: 3 characters in all, so it survives
      {"a\r\n", "a"},
      // a lone CR cuts the line there
      {"begin\rxyz", "begin"},
      // LF alone also cuts
      {"end.\nmore", "end."},
      // tabs are not blanks
      {"\ta:=1;\t", "\ta:=1;\t"},
      // a run of spaces inside shrinks to one
      {"a:=b    and c;", "a:=b and c;"},
      // spaces before the break are trailing spaces
      {"then   \r\n", "then"},
      // a double space across the eighth and ninth characters, which are read in two words
      {"abcdefg  h;\r\n", "abcdefg h;"},
      // a CR past the eighth character, then more text
      {"c:=a and b;\rzz", "c:=a and b;"},
      // a space as the last character of a long line without a break
      {"x:=1111111111 ", "x:=1111111111"},
      // single spaces in a long line stay as they are
      {"k:=abc shl 1111111111;\r\n", "k:=abc shl 1111111111;"},
  };
  std::string reused = "old content that is longer than any line here";
  for (const auto& c : cases) {
    EXPECT_EQ(NormalizeLine(c.input), c.expected) << "input: " << c.input;
    EXPECT_EQ(NormalizeLineView(c.input, false, reused), c.expected)
        << "through a used buffer, input: " << c.input;
  }
}

struct ClassifyCase {
  const char* line;
  StatementKind kind;
};

TEST(ClassifyLine, Cases) {
  using K = StatementKind;
  const ClassifyCase cases[] = {
      {"begin", K::MST_BEGIN},
      {"begin;", K::MST_BEGIN},        // one ';' is set aside
      {"begin;;", K::UNKNOWN_STRING},  // a second one is not
      {"Begin", K::UNKNOWN_STRING},    // case-sensitive
      {"end.", K::MST_END},
      {"end.;", K::MST_END},
      {"end", K::UNKNOWN_STRING},
      {"if", K::OST_IF},
      {"then", K::OST_THEN},
      {"else", K::OST_ELSE},
      {"else ;", K::UNKNOWN_STRING},  // a space before the ';'
      {"var a,b,c;", K::MST_VAR},
      {"var ;", K::MST_VAR},  // no letter at all
      {"var a,,b", K::UNKNOWN_STRING},
      {"var a,b,", K::UNKNOWN_STRING},  // a comma last
      {"var ab", K::UNKNOWN_STRING},    // a letter at an odd position
      {"var A", K::UNKNOWN_STRING},     // capitals are not variables
      {"var", K::UNKNOWN_STRING},
      {"readln(a,b);", K::OST_RDLN},
      {"readln()", K::OST_RDLN},
      {"readln(a,)", K::UNKNOWN_STRING},
      {"readln(ab)", K::UNKNOWN_STRING},
      {"readln(,a)", K::UNKNOWN_STRING},
      {"readln(a", K::UNKNOWN_STRING},
      {"a:=1230;", K::APP_CONST},
      {"a:=b", K::APP_CONST},
      {"a:=-1", K::UNKNOWN_STRING},  // '-' at position 3: a constant "-1"
      {"a :=1", K::UNKNOWN_STRING},  // no space before ":="
      {"a:=b+1;", K::APP_PLUS},
      {"a:=b-1", K::APP_MINUS},
      {"a:=b and c;", K::APP_AND},
      {"a:=b or 3;", K::APP_OR},
      {"a:=b shl 2;", K::APP_SHL},
      {"a:=b shl c", K::APP_SHL},  // the count may be a variable
      {"a:=b shr 2;", K::APP_SHR},
      {"a:=b + c", K::UNKNOWN_STRING},  // '+' takes no spaces
      {"a:=b and  c", K::UNKNOWN_STRING},
      {"a:=b+c-d", K::UNKNOWN_STRING},  // two operators
      {"a:=bc", K::UNKNOWN_STRING},
      {"a:=4", K::UNKNOWN_STRING},  // not a base-4 digit
      {"a:=b>c", K::UNKNOWN_STRING},
      {"a>b", K::CND_MORE},
      {"a<10", K::CND_LESS},
      {"a=0", K::CND_EQUAL},
      {"a=b", K::CND_EQUAL},
      {"a<=b", K::UNKNOWN_STRING},
      {"a<>b", K::UNKNOWN_STRING},
      {"a>=b", K::UNKNOWN_STRING},
      {"=a", K::UNKNOWN_STRING},
      {"a > b", K::UNKNOWN_STRING},  // a condition holds no spaces
      {"a>b;", K::CND_MORE},         // the ';' is set aside (the checker rejects it)
      {"a", K::UNKNOWN_STRING},
      {"", K::UNKNOWN_STRING},
      {"a;", K::UNKNOWN_STRING},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StatementKindText(ClassifyLine(c.line)), StatementKindText(c.kind))
        << "line: " << c.line;
  }
}

TEST(ClassifyLine, ConstantWidths) {
  // 1 to 20 digits are constants, 21 to 23 never, 24 only with four equal leading 0 or 3.
  for (std::size_t width = 1; width <= 25; ++width) {
    const std::string line = "a:=" + std::string(width, '2');
    const bool valid = width <= 20;
    EXPECT_EQ(ClassifyLine(line) == StatementKind::APP_CONST, valid) << width;
  }
  EXPECT_EQ(ClassifyLine("a:=0000" + std::string(20, '3')), StatementKind::APP_CONST);
  EXPECT_EQ(ClassifyLine("a:=3333" + std::string(20, '0')), StatementKind::APP_CONST);
  EXPECT_EQ(ClassifyLine("a:=0003" + std::string(20, '0')), StatementKind::UNKNOWN_STRING);
  EXPECT_EQ(ClassifyLine("a:=2222" + std::string(20, '0')), StatementKind::UNKNOWN_STRING);
}

TEST(CheckOperand, KeepsKindOrRejects) {
  EXPECT_EQ(CheckOperand(StatementKind::APP_PLUS, "z"), StatementKind::APP_PLUS);
  EXPECT_EQ(CheckOperand(StatementKind::APP_PLUS, "0123"), StatementKind::APP_PLUS);
  EXPECT_EQ(CheckOperand(StatementKind::APP_PLUS, "ab"), StatementKind::UNKNOWN_STRING);
  EXPECT_EQ(CheckOperand(StatementKind::APP_PLUS, "1a"), StatementKind::UNKNOWN_STRING);
  EXPECT_EQ(CheckOperand(StatementKind::APP_PLUS, ""), StatementKind::UNKNOWN_STRING);
  EXPECT_EQ(CheckOperand(StatementKind::APP_PLUS, "Z"), StatementKind::UNKNOWN_STRING);
}

TEST(SplitAt, CutsBothSidesAtTheFirstSeparator) {
  std::string_view left = "b+c;";
  std::string_view right = "a:=b+c";
  SplitAt(left, right, "+");
  EXPECT_EQ(left, "b");
  EXPECT_EQ(right, "c");
  left = "b and d";
  right = "a:=b and d";
  SplitAt(left, right, " and ");
  EXPECT_EQ(left, "b");
  EXPECT_EQ(right, "d");
}

struct OperandsCase {
  const char* text;
  const char* separator;
  const char* left;
  const char* right;
};

TEST(SplitOperands, CutsAsSplitAtDoes) {
  const OperandsCase cases[] = {
      // the usual line: one trailing semicolon
      {"c:=a+b;", "+", "a", "b"},
      // a word operator and two trailing semicolons
      {"x:=1 or 2;;", " or ", "1", "2"},
      // a semicolon inside: the right side comes from the text without any ';'
      {"a:=b;+c;", "+", "b;", "c"},
      // no separator: both sides uncut
      {"a:=12", "+", "12", "a:=12"},
      // the first separator stands before "x:=" ends: each side is cut at its own first one
      {"a-:=b-c", "-", "=b", ":=b-c"},
  };
  for (const auto& c : cases) {
    std::string storage;
    std::string_view left;
    std::string_view right;
    SplitOperands(c.text, c.separator, storage, left, right);
    EXPECT_EQ(left, c.left) << "text: " << c.text;
    EXPECT_EQ(right, c.right) << "text: " << c.text;
  }
}

// The cut taken where the left operand ends gives SplitOperands' answer on every text, the
// shapes it does not take included.
TEST(ClassifiedOperands, AgreesWithSplitOperands) {
  const std::pair<const char*, const char*> cases[] = {
      {"c:=a+b;", "+"},            // letter operands, one trailing ';'
      {"c:=a+b", "+"},             // no ';'
      {"x:=0123 shl 3", " shl "},  // digits on the left, a word operator
      {"x:=1 or 2;;", " or "},     // two trailing ';': taken by SplitOperands
      {"a:=b;+c;", "+"},           // a ';' inside the left side
      {"a:=b+c;d;", "+"},          // a ';' inside the right side
      {"a:=12", "+"},              // no separator at all
      {"a-:=b-c", "-"},            // the separator before ":="
      {"a:=ab+c", "+"},            // two letters: the separator does not follow the first
      {"a:=+b", "+"},              // no left operand
      {"+:=1+2", "+"},             // no letter before ":="
      {"a:=3-2-1", "-"},           // a second separator on the right
      {"a:=", "+"},                // nothing after ":="
  };
  for (const auto& [text, separator] : cases) {
    std::string storage;
    std::string_view left;
    std::string_view right;
    SplitOperands(text, separator, storage, left, right);
    const std::string expectedLeft(left);
    const std::string expectedRight(right);
    std::string otherStorage;
    ClassifiedOperands(text, separator, otherStorage, left, right);
    EXPECT_EQ(left, expectedLeft) << "text: " << text;
    EXPECT_EQ(right, expectedRight) << "text: " << text;
  }
}

}  // namespace
}  // namespace korvane
