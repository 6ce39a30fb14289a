// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/letters.h"
#include "window/memory_panes.h"
#include "window/window_operations.h"

namespace korvane::web {

// Asks the page's input question: shows `prompt` and `answer`, and on confirmation sets
// `answer` to the typed text and gives true; a dismissal gives false and leaves `answer`.
using VariableAsker = std::function<bool(std::string_view prompt, std::string& answer)>;

// The window operations of the page, held in the page's memory: InMemo holds the lines of
// the page's editor, which the page hands over before a command and takes back when a command
// has replaced them; OutputMemo is a list of lines (kept in memory however long, as a file of
// the page would be memory too), Watch a 27 x 2 grid of texts. The chooser gives the one name
// the page queued before the command (the page asks for it first) and is cancelled without
// one; the input question goes to the page's asker.
class WebWindow final : public WindowOperations {
 public:
  static constexpr int kWatchRows = WatchCellStore::kRows;
  static constexpr int kWatchColumns = WatchCellStore::kColumns;

  explicit WebWindow(VariableAsker asker);

  int GetProgramLineCount() const override;
  std::string_view GetProgramLineView(int index, std::string& buffer) const override;
  std::uint32_t GetProgramRevision() const override { return lines_.Revision(); }
  void SetProgramText(std::string_view text) override;
  void SetInMemoBlocked(bool blocked) override;
  void AppendLog(std::string_view text) override;
  void ClearLog() override;
  void TruncateLog(int lineCount) override;
  int GetLogLineCount() const override;
  std::string GetLogLine(int index) const override;
  void SetWatchColumnWidth(std::int32_t column, std::int32_t twips) override;
  void SetWatchCell(std::int32_t row, std::int32_t column, std::string_view text) override;
  std::optional<std::string> ChooseFile(std::string_view title, std::string_view filterDescription,
                                        std::string_view filterPattern) override;
  bool ShowVarInputDialog(std::string_view prompt, std::string& answer) override;

  // Takes the text of the page's editor: every LF ends a line and every other byte, a CR
  // included, stays in its line, so each line comes over exactly as the editor shows it. A
  // text other than the one held is a change of the text (the revision moves on); the same
  // text handed over again is none.
  void SetEditorText(std::string_view text);
  // The editor lines joined by LF, as the page's editor shows them.
  std::string EditorText() const;
  // Counts the commands' replacements of the text, so the page knows when to take it back.
  std::uint32_t ProgramReplacements() const { return replacements_; }
  bool IsInMemoBlocked() const { return blocked_; }

  // The outcome of the next chooser opening, replacing any not taken: a path, or nullopt
  // for cancel.
  void QueueChooserAnswer(std::optional<std::string> path);
  // The bytes of the log lines from line `first` on (0 when it has no such line).
  std::size_t LogBytesFrom(int first) const;
  // One log line without a copy; valid until the log changes. Empty outside the log.
  std::string_view LogLineView(int index) const;
  // The fewest lines the log has held since the last call (emptied or shortened in between,
  // or as many as it holds now); the call starts the count afresh from the lines it holds. The
  // page keeps that many lines it shows and takes the rest anew.
  int TakeLogFloor();
  // The text of a Watch cell; empty outside the grid.
  const std::string& WatchCell(int row, int column) const { return watch_.Cell(row, column); }
  // The width of a Watch column in twips, 0 until set.
  std::int32_t WatchColumnWidth(int column) const { return watch_.ColumnWidth(column); }

 private:
  EditorLineStore lines_;
  std::uint32_t replacements_ = 0;
  int logFloor_ = 0;
  bool blocked_ = false;
  // The log as one text with the end of each line after it.
  std::string logText_;
  std::vector<std::size_t> logEnds_;
  WatchCellStore watch_;
  std::optional<std::string> chosen_;
  VariableAsker asker_;
};

}  // namespace korvane::web
