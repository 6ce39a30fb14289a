// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The only way the language logic reaches the window: the program editor InMemo, the message
// log OutputMemo, the Watch grid and the two modal boxes it opens. A desktop window and the
// headless window of the tests and the command line both implement it. Texts are 8-bit: every
// byte is kept as it is.
class WindowOperations {
 public:
  virtual ~WindowOperations() = default;

  // Number of lines in InMemo; an empty editor has one empty line, and a text that ends with
  // a line break has an empty last line after it.
  virtual int GetProgramLineCount() const = 0;

  // The whole of line `index` of InMemo, however long, without its line break: a view of the
  // window's own copy where it keeps one, valid until the text changes, else of `buffer`,
  // which then holds it. Empty for an index outside the text. Every pass reads the program
  // through it (the program reader makes of it the line a pass takes), and Save Text writes
  // it, so no character the user typed is lost.
  virtual std::string_view GetProgramLineView(int index, std::string& buffer) const = 0;

  // A number that changes with every change of InMemo's text, whoever makes it: a command
  // replacing it, or the user typing, pasting, cutting or undoing in the editor. It stays
  // while the text stays, so a remembered press can tell whether the text it ran on is still
  // there; the window keeps it, so no front end has to report an edit to the core.
  virtual std::uint32_t GetProgramRevision() const = 0;

  // Replaces the whole text of InMemo; each LF, with or without a CR before it, ends a line.
  virtual void SetProgramText(std::string_view text) = 0;

  // Makes InMemo read-only (true) or editable again (false).
  virtual void SetInMemoBlocked(bool blocked) = 0;

  // Adds `text` as the new last line of OutputMemo.
  virtual void AppendLog(std::string_view text) = 0;

  // Removes every line of OutputMemo.
  virtual void ClearLog() = 0;

  // Removes the lines of OutputMemo from line `lineCount` on, so that its first `lineCount`
  // lines are left; nothing when it has no more lines than that (a negative count counts as 0).
  virtual void TruncateLog(int lineCount) = 0;

  // Number of lines in OutputMemo.
  virtual int GetLogLineCount() const = 0;

  // Line `index` of OutputMemo; empty for an index outside the log.
  virtual std::string GetLogLine(int index) const = 0;

  // Sets the width of Watch column `column` (0 or 1) in twips.
  virtual void SetWatchColumnWidth(std::int32_t column, std::int32_t twips) = 0;

  // Replaces the text of Watch cell (`row`, `column`); rows 0..26, columns 0..1.
  virtual void SetWatchCell(std::int32_t row, std::int32_t column, std::string_view text) = 0;

  // Opens the modal file chooser with one filter entry; the chosen full path, or nullopt
  // when the user cancels. The path need not exist; no extension is added.
  virtual std::optional<std::string> ChooseFile(std::string_view title,
                                                std::string_view filterDescription,
                                                std::string_view filterPattern) = 0;

  // Opens the modal variable input dialog showing `prompt` in its label and `answer` in its
  // input box. On confirmation `answer` takes the input box's text and the result is true; on
  // dismissal `answer` is left untouched and the result is false.
  virtual bool ShowVarInputDialog(std::string_view prompt, std::string& answer) = 0;
};

}  // namespace korvane
