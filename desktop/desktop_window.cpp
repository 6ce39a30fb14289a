// SPDX-License-Identifier: MIT
#include "desktop/desktop_window.h"

#include <QTextBlock>
#include <algorithm>
#include <utility>

#include "desktop/latin1.h"
#include "desktop/log_view.h"
#include "desktop/program_editor.h"
#include "desktop/watch_grid.h"
#include "window/editor_lines.h"

namespace korvane::desktop {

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
  if (index < 0 || index >= GetProgramLineCount()) return {};
  return BytesFromEditorLine(editor_.document()->findBlockByNumber(index).text());
}

std::string_view DesktopWindow::GetProgramLineView(int index, std::string& buffer) const {
  buffer = EditorLine(index);
  return buffer;
}

std::uint32_t DesktopWindow::GetProgramRevision() const {
  return editor_.TextRevision();
}

void DesktopWindow::SetProgramText(std::string_view text) {
  QString editorText;
  bool first = true;
  for (const std::string& line : SplitIntoEditorLines(text)) {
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
    heldLog_.emplace_back(text);
  } else {
    log_.AppendLine(text);
  }
}

void DesktopWindow::ClearLog() {
  heldLog_.clear();
  log_.clear();
}

void DesktopWindow::TruncateLog(int lineCount) {
  const int shown = log_.LineCount();
  if (lineCount >= shown) {
    heldLog_.resize(std::min(heldLog_.size(), static_cast<std::size_t>(lineCount - shown)));
    return;
  }
  heldLog_.clear();
  log_.RemoveLinesFrom(lineCount);
}

int DesktopWindow::GetLogLineCount() const {
  return log_.LineCount() + static_cast<int>(heldLog_.size());
}

std::string DesktopWindow::GetLogLine(int index) const {
  const int shown = log_.LineCount();
  if (index < shown) return log_.Line(index);
  const auto held = static_cast<std::size_t>(index - shown);
  return held < heldLog_.size() ? heldLog_[held] : std::string();
}

void DesktopWindow::Hold(bool held) {
  if (!held) ShowHeld();
  held_ = held;
}

void DesktopWindow::ShowHeld() {
  log_.AppendLines(heldLog_);
  heldLog_.clear();
  for (std::size_t row = 0; row < heldCells_.size(); ++row) {
    for (std::size_t column = 0; column < heldCells_[row].size(); ++column) {
      std::optional<std::string>& cell = heldCells_[row][column];
      if (!cell) continue;
      watch_.SetCell(static_cast<std::int32_t>(row), static_cast<std::int32_t>(column), *cell);
      cell.reset();
    }
  }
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
  if (!chooser_) return std::nullopt;
  return chooser_(title, filterDescription, filterPattern);
}

bool DesktopWindow::ShowVarInputDialog(std::string_view prompt, std::string& answer) {
  if (!asker_) return false;
  // The panes show everything written before the question.
  ShowHeld();
  return asker_(prompt, answer);
}

}  // namespace korvane::desktop
