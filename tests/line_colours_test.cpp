// SPDX-License-Identifier: MIT
#include "language/line_colours.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "language/line_classifier.h"

namespace korvane {
namespace {

std::vector<RoleSpan> Colours(std::string_view line) {
  std::vector<RoleSpan> spans;
  ColourLine(line, spans);
  return spans;
}

// The roles written under the line, one letter per character: k keyword, v variable,
// o operator, c constant, x invalid, '.' no role.
std::string RoleMap(std::string_view line) {
  std::string map(line.size(), '.');
  for (const RoleSpan& span : Colours(line)) {
    constexpr std::string_view kLetters = "kvocx";
    for (std::size_t i = span.start; i < span.start + span.length; ++i) {
      map[i] = kLetters[static_cast<std::size_t>(span.role)];
    }
  }
  return map;
}

struct ColourCase {
  const char* line;
  const char* roles;
};

TEST(ColourLine, RolesOfEveryKindOfLine) {
  const ColourCase cases[] = {
      // the frame
      {"var a,b;", "kkk.v.v."},
      {"begin", "kkkkk"},
      {"end.", "kkkk"},
      {"end.;", "kkkk."},
      // keywords of the if-block and its condition
      {"if", "kk"},
      {"a>b", "vov"},
      {"a<10", "vocc"},
      {"a=0", "voc"},
      {"then", "kkkk"},
      {"else", "kkkk"},
      // input
      {"readln(a,b);", "kkkkkk.v.v.."},
      // assignments with every operator; the word operators without their blanks
      {"c:=a+b;", "voovov."},
      {"c:=a-3;", "voovoc."},
      {"c:=a and b;", "voov.ooo.v."},
      {"c:=a or 12;", "voov.oo.cc."},
      {"c:=a shl b;", "voov.ooo.v."},
      {"c:=a shr b;", "voov.ooo.v."},
      // a 24-digit constant
      {"a:=333300000000000000000001", "voocccccccccccccccccccccccc"},
      // a word the language does not know has no role; "end" without its dot is such a word
      {"ab:=1", "..ooc"},
      {"end", "..."},
      {"endx.", "....."},
      // never valid: digits 4 to 9, capital letters, tabs, other bytes
      {"a:=19;", "voocx."},
      {"Begin", "x...."},
      {"\ta:=1;", "xvooc."},
      {"a:=b*c", "voovxv"},
      {"a:=1\xE9", "voocx"},
      // a lone ':' is part of no operator but no fault of its own
      {"a:1", "v.c"},
      {"", ""},
  };
  for (const ColourCase& c : cases) EXPECT_EQ(RoleMap(c.line), c.roles) << c.line;
}

TEST(ColourLine, StretchesOfOneRoleAreJoined) {
  EXPECT_EQ(Colours("a:=0123"), (std::vector<RoleSpan>{{0, 1, TextRole::kVariable},
                                                       {1, 2, TextRole::kOperator},
                                                       {3, 4, TextRole::kConstant}}));
  // the old content goes
  std::vector<RoleSpan> spans = {{9, 9, TextRole::kInvalid}};
  ColourLine("if", spans);
  EXPECT_EQ(spans, (std::vector<RoleSpan>{{0, 2, TextRole::kKeyword}}));
}

// Lines the classifier accepts never show an invalid character, and a line with one is
// always unknown to it: the colours and the classifier agree on random lines made mostly of
// the language's own characters.
TEST(ColourLine, InvalidCharactersAgreeWithTheClassifier) {
  const std::string pieces[] = {
      "a",    "b",     "z",     "0", "3", ":=", "+", "-",    ">",       "<",     "=",    " and ",
      " or ", " shl ", " shr ", ";", ",", "(",  ")", "var ", "readln(", "begin", "end.", "if",
      "then", "else",  "4",     "9", "A", "\t", "*", "\xFF", " ",       "."};
  std::mt19937 random(20261225);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> length(1, 6);
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string line;
    for (int i = length(random); i > 0; --i) line += pieces[piece(random)];
    bool invalid = false;
    for (const RoleSpan& span : Colours(line)) invalid = invalid || span.role == TextRole::kInvalid;
    const bool known = ClassifyLine(NormalizeLine(line + "\r\n")) != StatementKind::UNKNOWN_STRING;
    if (known) ++accepted;
    ASSERT_FALSE(invalid && known) << line;
  }
  // the generator does reach valid lines, so the check above is not empty
  EXPECT_GT(accepted, 100);
}

}  // namespace
}  // namespace korvane
