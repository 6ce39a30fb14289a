// SPDX-License-Identifier: MIT
// The fast forms of the normaliser and the operand split against their plain forms, over the
// lines that take each branch of the fast code and over generated lines.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "language/line_classifier.h"
#include "language/line_fast.h"

namespace korvane {
namespace {

// Compares NormalizeLineFast with NormalizeLine on `line`, read with and without the CR LF
// that follows it, through a `storage` left by the lines before. A line whose normal form is
// only its cut must be seen in place.
void ExpectNormalizedAlike(std::string_view line, std::string& storage) {
  for (const bool followed : {false, true}) {
    const std::string expected = NormalizeLine(followed ? std::string(line) + "\r\n" : line);
    const std::string_view got = NormalizeLineFast(line, followed, storage);
    ASSERT_EQ(got, expected) << "line: \"" << line << "\" followed: " << followed;
    if (!expected.empty() && expected == line.substr(0, line.find_first_of("\r\n"))) {
      EXPECT_EQ(got.data(), line.data()) << "copied: \"" << line << "\"";
    }
  }
}

TEST(NormalizeLineFast, AgreesWithNormalizeLine) {
  // Cuts, single and double spaces at the start, inside and at the end, before a break and
  // after one, in texts of every length from empty to past the cut of two characters.
  const char* const cases[] = {
      "",
      "a",
      "ab",
      " a",
      "a ",
      "\r\n",
      "\r",
      "\nab",
      "  a:=b  +c ;\r\n",
      "begin\rxyz",
      "end.\nmore",
      "\ta:=1;\t",
      "abcdefg  h;",
      "abcdefgh  i",
      "abcdefg \r",
      "abcdefg\r\n",
      "abcdefgh\r\n",
      "abcdefghi \n",
      "c:=a and b;\rzz",
      "x:=1111111111 ",
      "k:=abc shl 1111111111;\r\n",
      "abcdefghijklmnop  ",
      "abcdefghijklmno \r\n",
      "       a",
      "a       ",
      "        ",
  };
  std::string storage = "old content that is longer than any line here";
  for (const char* line : cases) ExpectNormalizedAlike(line, storage);
}

TEST(NormalizeLineFast, AgreesWithNormalizeLineOnGeneratedLines) {
  const std::vector<std::string> pieces = {" ", " ", " ", "a",  "x",  ":=", "+",    " and ",
                                           "1", "0", ";", "\t", "\r", "\n", "begin"};
  std::mt19937 random(12);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 24);
  std::string storage;
  for (int i = 0; i < 20000; ++i) {
    std::string line;
    for (int n = length(random); n > 0; --n) line += pieces[piece(random)];
    ExpectNormalizedAlike(line, storage);
  }
}

// Compares SplitOperandsFast with SplitOperands on `text` cut at `separator`.
void ExpectSplitAlike(std::string_view text, std::string_view separator) {
  std::string storage;
  std::string_view left;
  std::string_view right;
  SplitOperands(text, separator, storage, left, right);
  const std::string expectedLeft(left);
  const std::string expectedRight(right);
  std::string otherStorage;
  SplitOperandsFast(text, separator, otherStorage, left, right);
  EXPECT_EQ(left, expectedLeft) << "text: " << text << " separator: \"" << separator << "\"";
  EXPECT_EQ(right, expectedRight) << "text: " << text << " separator: \"" << separator << "\"";
}

TEST(SplitOperandsFast, AgreesWithSplitOperands) {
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
  for (const auto& [text, separator] : cases) ExpectSplitAlike(text, separator);
}

TEST(SplitOperandsFast, AgreesWithSplitOperandsOnGeneratedLines) {
  // Every operator line made of these parts, with every separator.
  const char* const targets[] = {"a:=", "+:=", "a-:=", "ab:=", ":=", ""};
  const char* const lefts[] = {"a", "0123", "ab", "", "3;", "b;", "4", "a1"};
  const char* const separators[] = {"+", "-", " and ", " or ", " shl ", " shr "};
  const char* const rights[] = {"b", "2;", "c;d", "3-2", "", "1 or 2", "a+b"};
  const char* const ends[] = {"", ";", ";;", " "};
  for (const char* target : targets) {
    for (const char* left : lefts) {
      for (const char* written : separators) {
        for (const char* right : rights) {
          for (const char* end : ends) {
            const std::string text = std::string(target) + left + written + right + end;
            for (const char* separator : separators) ExpectSplitAlike(text, separator);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace korvane
