// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "language/letters.h"

namespace korvane {

// InMemo kept in memory as its lines, for the windows without a screen of their own (the
// headless window and the page's), with the revision of its text.
class EditorLineStore {
 public:
  EditorLineStore() : lines_(1) {}

  int Count() const { return static_cast<int>(lines_.size()); }
  // Line `index` without its break; empty outside the text.
  std::string_view Line(int index) const;
  const std::vector<std::string>& Lines() const { return lines_; }
  std::uint32_t Revision() const { return revision_; }

  // Replaces the text as SetProgramText does (each LF, with or without a CR before it, ends a
  // line); always a change of the text.
  void SetText(std::string_view text);
  // Replaces the lines by `lines`; a change of the text only when they differ.
  void SetLines(std::vector<std::string> lines);

 private:
  std::vector<std::string> lines_;
  std::uint32_t revision_ = 0;
};

// The Watch kept in memory: rows 0..26 of two cells of text and the two column widths.
class WatchCellStore {
 public:
  static constexpr int kRows = 1 + static_cast<int>(kLetterCount);  // a header, a letter each
  static constexpr int kColumns = 2;

  // Sets a cell or a width; outside the grid nothing happens.
  void SetCell(std::int32_t row, std::int32_t column, std::string_view text);
  void SetColumnWidth(std::int32_t column, std::int32_t twips);
  // A cell's text, a column's width in twips (0 until set); empty or 0 outside the grid.
  const std::string& Cell(int row, int column) const;
  std::int32_t ColumnWidth(int column) const;

 private:
  std::array<std::array<std::string, kColumns>, kRows> cells_{};
  std::array<std::int32_t, kColumns> widths_{};
};

}  // namespace korvane
