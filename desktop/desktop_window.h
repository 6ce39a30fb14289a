// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/log_model.h"
#include "language/letters.h"
#include "window/window_operations.h"

namespace korvane::desktop {

class LogView;
class ProgramEditor;
class WatchGrid;

// The modal boxes the core opens, as the window reaches them: the real dialogs in the
// application, stand-ins in the tests, so that no test waits on a modal box.
using FileChooser = std::function<std::optional<std::string>(
    std::string_view title, std::string_view filterDescription, std::string_view filterPattern)>;
using VariableAsker = std::function<bool(std::string_view prompt, std::string& answer)>;

// The window operations over the desktop panes: InMemo, OutputMemo, Watch and the two
// modal boxes. Every text crosses as Latin-1, so each byte is kept.
class DesktopWindow final : public WindowOperations {
 public:
  DesktopWindow(ProgramEditor& editor, LogView& log, WatchGrid& watch, FileChooser chooser,
                VariableAsker asker);

  int GetProgramLineCount() const override;
  std::string_view GetProgramLineView(int index, std::string& buffer) const override;
  std::uint32_t GetProgramRevision() const override;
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

  // The whole editor line `index` as its bytes, without break or cut; empty outside the text.
  // Read from the editor's block each time: the plain form of GetProgramLineView, which gives
  // the same bytes from a copy of the whole text.
  std::string EditorLine(int index) const;

  // While held (a Run to End between two paints), the log lines appended and the Watch cells
  // written wait here instead of reaching the panes, and every read sees them as written;
  // ShowHeld() hands them to the panes, as Hold(false) does, and so does an input dialog
  // before it opens.
  void Hold(bool held);
  void ShowHeld();

  // ShowHeld when the events are next handled, which an input dialog's event loop does before
  // its first paint: a Run to End asking thousands of questions of a stand-in hands the lines
  // over at its next paint instead of at each question. Every read sees the lines meanwhile.
  void ShowHeldSoon();

 private:
  ProgramEditor& editor_;
  LogView& log_;
  WatchGrid& watch_;
  FileChooser chooser_;
  VariableAsker asker_;
  // Makes `text_` and `lineStarts_` the bytes of the editor's text now, unless they are.
  void TakeText() const;

  // The editor's text as bytes, its lines one after another, line i from lineStarts_[i] up to
  // lineStarts_[i + 1]; of the editor's text revision `textRevision_`. A run reads a line or
  // three per press, and a line read from the editor's document costs a block lookup, a copy
  // of its text and one to bytes; the whole text is copied in one piece after each change.
  mutable std::string text_;
  mutable std::vector<std::size_t> lineStarts_;
  mutable std::optional<std::uint32_t> textRevision_;
  bool held_ = false;
  bool handOverQueued_ = false;
  LogLines heldLog_;
  // The Watch cells written while held, the latest text of each: [row][column] of a header
  // row and a row per letter, two columns.
  std::array<std::array<std::optional<std::string>, 2>, 1 + kLetterCount> heldCells_;
};

}  // namespace korvane::desktop
