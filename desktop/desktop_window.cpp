// SPDX-License-Identifier: MIT
#include "desktop/desktop_window.h"

#include <QMetaObject>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "desktop/latin1.h"
#include "desktop/log_view.h"
#include "desktop/program_editor.h"
#include "desktop/watch_grid.h"
#include "window/editor_lines.h"

namespace korvane::desktop {

// Carries out the core's window operations on the desktop widgets. Calls are passed on to the
// editor, the log pane and the Watch grid, which are held by reference and must outlive this
// object; the text stays in those widgets and no copy is kept here. Program text is converted line
// by line between the editor's strings and bytes. The two modal boxes are reached through the
// callables given to the constructor.
DesktopWindow::DesktopWindow(ProgramEditor& editor, LogView& log, WatchGrid& watch,
                             FileChooser chooser, VariableAsker asker)
    : editor_(editor),
      log_(log),
      watch_(watch),
      chooser_(std::move(chooser)),
      asker_(std::move(asker)) {}

int DesktopWindow::GetProgramLineCount() const {
  return editor_.document()->blockCount();
}

std::string DesktopWindow::EditorLine(int index) const {
  // The index is checked against the current block count, so a negative or too large one gives an
  // empty string.
  if (index < 0 || index >= GetProgramLineCount()) return {};
  return BytesFromEditorLine(editor_.document()->findBlockByNumber(index).text());
}

void DesktopWindow::TakeText() const {
  const std::uint32_t revision = editor_.TextRevision();
  if (textRevision_ == revision) return;
  // The document's own text: its blocks, each followed by a paragraph separator (the last
  // one's may be missing); the separator breaks a block whatever else the text holds.
  QString raw = editor_.document()->toRawText();
  raw.replace(QChar(kEditorCarriageReturn), QChar(u'\r'));
  const int lines = GetProgramLineCount();
  lineStarts_.assign(1, 0);
  for (qsizetype at = raw.indexOf(QChar::ParagraphSeparator);
       at >= 0 && static_cast<int>(lineStarts_.size()) < lines;
       at = raw.indexOf(QChar::ParagraphSeparator, at + 1)) {
    lineStarts_.push_back(static_cast<std::size_t>(at) + 1);
  }
  text_ = ToBytes(raw);
  // Each line ends before its separator; the last one at the separator after it or the end.
  const std::size_t lastEnd = static_cast<std::size_t>(
      raw.indexOf(QChar::ParagraphSeparator, static_cast<qsizetype>(lineStarts_.back())));
  lineStarts_.push_back(std::min(text_.size(), lastEnd) + 1);
  if (static_cast<int>(lineStarts_.size()) != lines + 1) {
    // A text whose separators do not match its blocks is taken block by block.
    text_.clear();
    lineStarts_.assign(1, 0);
    for (int line = 0; line < lines; ++line) {
      text_.append(EditorLine(line)).push_back('\n');
      lineStarts_.push_back(text_.size());
    }
  }
  textRevision_ = revision;
}

std::string_view DesktopWindow::GetProgramLineView(int index, std::string& buffer) const {
  (void)buffer;  // every line is a view of the copy of the text
  TakeText();
  if (index < 0 || static_cast<std::size_t>(index) + 1 >= lineStarts_.size()) return {};
  const std::size_t start = lineStarts_[static_cast<std::size_t>(index)];
  const std::size_t end = lineStarts_[static_cast<std::size_t>(index) + 1] - 1;
  return std::string_view(text_).substr(start, end - start);
}

std::uint32_t DesktopWindow::GetProgramRevision() const {
  return editor_.TextRevision();
}

void DesktopWindow::SetProgramText(std::string_view text) {
  QString editorText;
  bool first = true;
  for (const std::string& line : SplitIntoEditorLines(text)) {
    // The break goes before each line but the first, so three lines get two breaks and no empty
    // line is added at the end.
    if (!first) editorText.append(QLatin1Char('\n'));
    editorText.append(EditorLineFromBytes(line));
    first = false;
  }
  // A new text: the marks of the old one mean nothing in it.
  editor_.ClearMarks();
  editor_.ReplaceText(editorText);
}

void DesktopWindow::SetInMemoBlocked(bool blocked) {
  editor_.SetBlocked(blocked);
}

void DesktopWindow::AppendLog(std::string_view text) {
  if (held_) {
    heldLog_.Append(text);
  } else {
    log_.AppendLine(text);
  }
}

void DesktopWindow::ClearLog() {
  heldLog_.Clear();
  log_.Clear();
}

void DesktopWindow::TruncateLog(int lineCount) {
  const int shown = log_.LineCount();
  if (lineCount >= shown) {
    heldLog_.Truncate(static_cast<std::size_t>(lineCount - shown));
    return;
  }
  heldLog_.Clear();
  log_.RemoveLinesFrom(lineCount);
}

int DesktopWindow::GetLogLineCount() const {
  return log_.LineCount() + static_cast<int>(heldLog_.Count());
}

std::string DesktopWindow::GetLogLine(int index) const {
  const int shown = log_.LineCount();
  if (index < shown) return log_.Line(index);
  return std::string(heldLog_.Line(static_cast<std::size_t>(index - shown)));
}

void DesktopWindow::Hold(bool held) {
  if (!held) ShowHeld();
  held_ = held;
}

void DesktopWindow::ShowHeld() {
  log_.AppendLines(heldLog_);
  heldLog_.Clear();
  for (std::size_t row = 0; row < heldCells_.size(); ++row) {
    for (std::size_t column = 0; column < heldCells_[row].size(); ++column) {
      std::optional<std::string>& cell = heldCells_[row][column];
      if (!cell) continue;
      watch_.SetCell(static_cast<std::int32_t>(row), static_cast<std::int32_t>(column), *cell);
      cell.reset();
    }
  }
}

void DesktopWindow::ShowHeldSoon() {
  // Lines not held are shown already.
  if (!held_ || handOverQueued_) return;
  handOverQueued_ = true;
  // The log is the context: the call goes with it.
  QMetaObject::invokeMethod(
      &log_,
      [this] {
        handOverQueued_ = false;
        ShowHeld();
      },
      Qt::QueuedConnection);
}

void DesktopWindow::SetWatchColumnWidth(std::int32_t column, std::int32_t twips) {
  watch_.SetColumnWidthTwips(column, twips);
}

void DesktopWindow::SetWatchCell(std::int32_t row, std::int32_t column, std::string_view text) {
  const bool inside = row >= 0 && static_cast<std::size_t>(row) < heldCells_.size() &&
                      column >= 0 && static_cast<std::size_t>(column) < heldCells_[0].size();
  if (held_ && inside) {
    heldCells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
  } else {
    watch_.SetCell(row, column, text);
  }
}

std::optional<std::string> DesktopWindow::ChooseFile(std::string_view title,
                                                     std::string_view filterDescription,
                                                     std::string_view filterPattern) {
  // Calling an empty std::function would throw; without a chooser the result is the same as for a
  // cancelled one.
  if (!chooser_) return std::nullopt;
  return chooser_(title, filterDescription, filterPattern);
}

bool DesktopWindow::ShowVarInputDialog(std::string_view prompt, std::string& answer) {
  if (!asker_) return false;
  // The panes show everything written before the question once the dialog handles its events.
  ShowHeldSoon();
  return asker_(prompt, answer);
}

}  // namespace korvane::desktop
