// SPDX-License-Identifier: MIT
#include "window/watch_table.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "language/quaternary_number.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/variable_table.h"
#include "window/workbench.h"

namespace korvane {
namespace {

class Watch : public ::testing::Test {
 protected:
  Watch() : bench(window, files) {
    SetUpWatch(bench);
    ResetVariables(bench.variables);
  }

  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench;
};

TEST_F(Watch, SetUpLaysOutTheColumnsAndHeaders) {
  EXPECT_EQ(window.WatchColumnWidth(0), 1050);
  EXPECT_EQ(window.WatchColumnWidth(1), 3700);
  EXPECT_EQ(window.WatchCell(0, 0), "Variable");
  EXPECT_EQ(window.WatchCell(0, 1), "  Value (in 4-based system)");
  for (int row = 1; row <= 26; ++row) EXPECT_EQ(window.WatchCell(row, 0), "");
}

TEST_F(Watch, DeclaredLettersArePackedInAlphabeticalOrder) {
  // Fill every row first, as a run with more letters would have left it.
  for (char c = 'a'; c <= 'z'; ++c) SetVariable(bench.variables, c, {}, 0, 0);
  RefreshWatch(bench);
  EXPECT_EQ(window.WatchCell(26, 0), "   z");

  ResetVariables(bench.variables);
  SetVariable(bench.variables, 'c', {0, 0, 0, 0, 0, 5}, 0, 0);
  SetVariable(bench.variables, 'a', {255, 0, 0, 0, 0, 1}, 1, 1);
  SetVariable(bench.variables, 'z', {}, 0, 0);
  RefreshWatch(bench);
  EXPECT_EQ(window.WatchCell(1, 0), "   a");
  EXPECT_EQ(window.WatchCell(1, 1), "3333.0000.0000.0000.0000.0001.");
  EXPECT_EQ(window.WatchCell(2, 0), "   c");
  EXPECT_EQ(window.WatchCell(2, 1), "0000.0000.0000.0000.0000.0011.");
  EXPECT_EQ(window.WatchCell(3, 0), "   z");
  EXPECT_EQ(window.WatchCell(3, 1), "0000.0000.0000.0000.0000.0000.");
  for (int row = 4; row <= 26; ++row) {
    EXPECT_EQ(window.WatchCell(row, 0), "") << row;
    EXPECT_EQ(window.WatchCell(row, 1), "") << row;
  }
  EXPECT_EQ(window.WatchCell(0, 0), "Variable");                // the header is not touched
  EXPECT_EQ(bench.workText, "0000.0000.0000.0000.0000.0000.");  // the last text built
}

TEST_F(Watch, NothingDeclaredEmptiesEveryRow) {
  SetVariable(bench.variables, 'q', {}, 0, 0);
  RefreshWatch(bench);
  ASSERT_EQ(window.WatchCell(1, 0), "   q");
  ResetVariables(bench.variables);
  RefreshWatch(bench);
  EXPECT_EQ(window.WatchCell(1, 0), "");
  EXPECT_EQ(window.WatchCell(1, 1), "");
  EXPECT_EQ(window.WatchCell(0, 1), "  Value (in 4-based system)");
}

// A refresh writes only the cells that change; after any sequence of changes the grid must
// still show exactly what writing every row in full would show.
TEST_F(Watch, RefreshesInARowShowWhatAFullRefreshShows) {
  std::mt19937 random(7);
  for (int round = 0; round < 400; ++round) {
    if (random() % 5 == 0) ResetVariables(bench.variables);
    // Up to three writes: none (nothing to look at), only letters shown already (their rows
    // alone), or a newly declared letter (the rows packed again).
    const auto changes = static_cast<int>(random() % 4);
    for (int change = 0; change < changes; ++change) {
      const auto letter = static_cast<char>('a' + random() % 26);
      NumberBytes bytes{};
      bytes[0] = random() % 2 == 0 ? 0 : 255;
      bytes[5] = static_cast<std::uint8_t>(random() % 4);
      SetVariable(bench.variables, letter, bytes, 0, 0);
    }
    RefreshWatch(bench);

    int row = 1;
    for (char c = 'a'; c <= 'z'; ++c) {
      const auto k = static_cast<std::size_t>(c - 'a') + 1;
      if (bench.variables.declared[k] != 1) continue;
      ASSERT_EQ(window.WatchCell(row, 0), std::string("   ") + c) << "round " << round;
      ASSERT_EQ(window.WatchCell(row, 1), FormatQuaternary(bench.variables.values[k].bytes));
      ++row;
    }
    for (; row <= 26; ++row) {
      ASSERT_EQ(window.WatchCell(row, 0), "") << "round " << round << " row " << row;
      ASSERT_EQ(window.WatchCell(row, 1), "");
    }
  }
}

}  // namespace
}  // namespace korvane
