// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "language/statement_kind.h"
#include "window/window_operations.h"

namespace korvane {

// The most characters of an editor line a pass reads, the CR LF that follows it included.
inline constexpr std::size_t kMaxProgramLineRead = 255;

// One program line seen without a copy: its normalised text and its kind.
struct LineView {
  std::string_view text;
  StatementKind kind = StatementKind::UNKNOWN_STRING;
};

// Line `index` of InMemo as every pass takes it, of `count` lines (what GetProgramLineCount
// gives): the line with CR LF after it when another line follows, cut to its first 255
// characters (so a line of 254 keeps only the CR of its break), then normalised as
// NormalizeLine does. Without copying a line that needs only its cut: a view of the
// window's own copy, of `buffer` (where the window writes the line) or of `storage` (where
// the normalised text is written when it differs). Valid while the text and both strings
// are left alone. Empty for an index outside the text.
std::string_view ReadNormalizedLine(const WindowOperations& window, int index, int count,
                                    std::string& buffer, std::string& storage);

// Reads program lines one at a time as ReadNormalizedLine does, into strings of its own: the
// window's copy of a line, if the window needs one, and its normalised text, if that differs.
// A text it gives is valid until its next read, while the text is left alone.
class ProgramLineReader {
 public:
  std::string_view Read(const WindowOperations& window, int index, int count) {
    return ReadNormalizedLine(window, index, count, buffer_, storage_);
  }

 private:
  std::string buffer_;
  std::string storage_;
};

// Every line of InMemo read once, normalised and classified, for a pass that walks the text
// several times while it cannot change (the text is not edited while a command runs): views
// of the window's own copy where it keeps the normalised text, else of a text kept in
// `storage`. Valid while the text and `storage` are left alone. Syntax Check and Optimize
// read the text this way.
std::vector<LineView> ReadWholeProgramViews(const WindowOperations& window,
                                            std::deque<std::string>& storage);

}  // namespace korvane
