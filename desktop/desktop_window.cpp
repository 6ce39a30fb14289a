// SPDX-License-Identifier: MIT
#include "desktop/desktop_window.h"

#include <QTextBlock>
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
  log_.AppendLine(text);
}

void DesktopWindow::ClearLog() {
  log_.clear();
}

void DesktopWindow::TruncateLog(int lineCount) {
  log_.RemoveLinesFrom(lineCount);
}

int DesktopWindow::GetLogLineCount() const {
  return log_.LineCount();
}

std::string DesktopWindow::GetLogLine(int index) const {
  return log_.Line(index);
}

void DesktopWindow::SetWatchColumnWidth(std::int32_t column, std::int32_t twips) {
  watch_.SetColumnWidthTwips(column, twips);
}

void DesktopWindow::SetWatchCell(std::int32_t row, std::int32_t column, std::string_view text) {
  watch_.SetCell(row, column, text);
}

std::optional<std::string> DesktopWindow::ChooseFile(std::string_view title,
                                                     std::string_view filterDescription,
                                                     std::string_view filterPattern) {
  if (!chooser_) return std::nullopt;
  return chooser_(title, filterDescription, filterPattern);
}

bool DesktopWindow::ShowVarInputDialog(std::string_view prompt, std::string& answer) {
  if (!asker_) return false;
  return asker_(prompt, answer);
}

}  // namespace korvane::desktop
