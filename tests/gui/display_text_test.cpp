// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "desktop/dialog_units.h"
#include "language/diagnostics.h"
#include "language/text_helpers.h"
#include "window/display_text.h"

namespace korvane::desktop {
namespace {

TEST(ExpandTabs, ReachesTheNextStopOfEightColumns) {
  struct Case {
    std::string line, shown;
  };
  const Case cases[] = {
      {"a\tb", "a       b"},                 // one character, then seven blanks to column 8
      {"\t", "        "},                    // a tab at the start fills a whole stop
      {"abcdefgh\tx", "abcdefgh        x"},  // a tab just at a stop goes on to the next one
      {"ab\t\tc", "ab              c"},      // two tabs: to column 8, then 16
      {"no tabs", "no tabs"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandTabs(c.line, kLogTabWidth), c.shown) << c.line;
  EXPECT_EQ(ExpandTabs("a\tb", 0), "a\tb");  // no tab stops: left as it is
}

TEST(LogLineTargets, ErrorLinesNameTheirCodeAndLine) {
  struct Case {
    std::string line;
    std::optional<int> code, named;
  };
  const Case cases[] = {
      {"ERROR#25: LINE#07 VARIABLE:c DESCRIPTION:UNDECLARED_VARIABLE", 25, 7},
      {"ERROR#04: LINE#123 VARIABLE: DESCRIPTION:VAR_EXPECTED", 4, 123},
      // an error without a line names none
      {"ERROR#06: LINE#__ VARIABLE:_ DESCRIPTION:END_EXPECTED", 6, std::nullopt},
      {"ERROR#06: VARIABLE: DESCRIPTION:END_EXPECTED", 6, std::nullopt},
      // messages that carry a line number are no error lines
      {"MESSAGE: The line #09 has been recognized: MST_END", std::nullopt, std::nullopt},
      {"MESSAGE: The program has been stopped on the line #09 REASON: END_OF_PROGRAM", std::nullopt,
       std::nullopt},
      {"ERROR#: LINE#05", std::nullopt, std::nullopt},
      {"ERROR#07 LINE#05", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodeOfErrorLine(c.line), c.code) << c.line;
    const std::optional<ErrorLineFields> fields = ParseErrorLine(c.line);
    const std::optional<int> named =
        fields && fields->line >= 0 ? std::optional<int>(fields->line) : std::nullopt;
    EXPECT_EQ(named, c.named) << c.line;
  }
}

TEST(WatchValueInDecimal, ReadsTheSixGroups) {
  struct Case {
    std::string cell;
    std::optional<std::string> decimal;
  };
  const Case cases[] = {
      {"0000.0000.0000.0000.0000.0000.", "0"},
      {"0000.0000.0000.0000.0000.0011.", "5"},
      {"0000.0000.0000.0000.0000.3333.", "255"},
      {"0000.0000.0000.0000.0001.0000.", "256"},
      {"3333.0000.0000.0000.0000.0011.", "-5"},
      {"0000.0000.0000.0000.0000.0112.", "22"},
      // the largest magnitude: 2 to the 40 minus 1
      {"0000.3333.3333.3333.3333.3333.", "1099511627775"},
      {"3333.0000.0000.0000.0000.0000.", "-0"},          // a negative zero keeps its sign
      {"0000.0000.0000.0000.0000.0004.", std::nullopt},  // not a base-4 digit
      {"1000.0000.0000.0000.0000.0001.", std::nullopt},  // sign group neither 0000 nor 3333
      {"0000.0000.0000.0000.0000.0001", std::nullopt},   // the last dot missing
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WatchValueInDecimal(c.cell), c.decimal) << c.cell;
}

TEST(LineNumberLabel, ZeroBasedWithTwoDigitsAtLeast) {
  EXPECT_EQ(LineNumberText(0), "00");
  EXPECT_EQ(LineNumberText(7), "07");
  EXPECT_EQ(LineNumberText(10), "10");
  EXPECT_EQ(LineNumberText(345), "345");
}

TEST(DialogUnits, RoundAsTheLayoutsWereMeasured) {
  // Liberation Mono at 10 points on a 96-dpi screen: the 52 letters take 405 pixels (7.79
  // each, so 8) and a line 15 pixels.
  const DialogBaseUnits base = BaseUnitsFromMetrics(405, 15);
  EXPECT_EQ(base.x, 8);
  EXPECT_EQ(base.y, 15);
  EXPECT_EQ(HorizontalUnitsToPixels(395, base), 790);
  EXPECT_EQ(VerticalUnitsToPixels(270, base), 506);                         // 506.25
  EXPECT_EQ(VerticalUnitsToPixels(12, base), 23);                           // 22.5 rounds up
  EXPECT_EQ(HorizontalUnitsToPixels(1, BaseUnitsFromMetrics(364, 16)), 2);  // 7 / 4 = 1.75
  EXPECT_EQ(BaseUnitsFromMetrics(390, 15).x, 8);                            // 7.5 rounds up
  EXPECT_EQ(BaseUnitsFromMetrics(389, 15).x, 7);
  // The Watch columns: 1050 and 3700 twips at 96 and 120 dpi.
  EXPECT_EQ(TwipsToPixels(1050, 96), 70);
  EXPECT_EQ(TwipsToPixels(3700, 96), 247);   // 246.67
  EXPECT_EQ(TwipsToPixels(3700, 120), 308);  // 308.33
  EXPECT_EQ(MulDivRounded(-5, 1, 2), -3);    // half away from zero
  EXPECT_EQ(MulDivRounded(7, 3, 0), 0);
}

}  // namespace
}  // namespace korvane::desktop
