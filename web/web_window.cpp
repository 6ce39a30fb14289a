// SPDX-License-Identifier: MIT
#include "web/web_window.h"

#include <algorithm>
#include <utility>

namespace korvane::web {

// Holds a page's editor lines, log, Watch and one queued chooser answer in memory, for commands to
// reach through the WindowOperations overrides. The log is one string with a list of end offsets,
// so a line is the slice between two neighbouring offsets, and the two must change together. Text
// comes in whole by SetEditorText and goes out by EditorText; between them replacements_ tells
// whether a command called SetProgramText.
WebWindow::WebWindow(VariableAsker asker) : asker_(std::move(asker)) {}

int WebWindow::GetProgramLineCount() const {
  return lines_.Count();
}

std::string_view WebWindow::GetProgramLineView(int index, std::string& buffer) const {
  (void)buffer;  // every line is held as it is
  return lines_.Line(index);
}

void WebWindow::SetProgramText(std::string_view text) {
  lines_.SetText(text);
  // SetEditorText leaves this count alone, so text coming from the page never looks like a
  // command's replacement.
  ++replacements_;
}

void WebWindow::SetInMemoBlocked(bool blocked) {
  blocked_ = blocked;
}

void WebWindow::AppendLog(std::string_view text) {
  logText_.append(text);
  logEnds_.push_back(logText_.size());
}

void WebWindow::ClearLog() {
  logText_.clear();
  logEnds_.clear();
  logFloor_ = 0;
}

void WebWindow::TruncateLog(int lineCount) {
  const std::size_t kept = static_cast<std::size_t>(std::max(lineCount, 0));
  if (kept >= logEnds_.size()) return;
  logEnds_.resize(kept);
  // With ends 3, 7, 12 and two lines kept, the ends become 3, 7 and the text is cut to 7 bytes.
  logText_.resize(kept == 0 ? 0 : logEnds_.back());
  logFloor_ = std::min(logFloor_, static_cast<int>(kept));
}

int WebWindow::GetLogLineCount() const {
  return static_cast<int>(logEnds_.size());
}

std::string_view WebWindow::LogLineView(int index) const {
  if (index < 0 || index >= GetLogLineCount()) return {};
  const auto i = static_cast<std::size_t>(index);
  const std::size_t start = i == 0 ? 0 : logEnds_[i - 1];
  return std::string_view(logText_).substr(start, logEnds_[i] - start);
}

int WebWindow::TakeLogFloor() {
  // A log of 5 lines at the last call, cut to 2 and grown to 6, gives 2 here and starts again from
  // 6.
  return std::exchange(logFloor_, GetLogLineCount());
}

std::size_t WebWindow::LogBytesFrom(int first) const {
  if (first < 0 || first >= GetLogLineCount()) return 0;
  return logText_.size() - (first == 0 ? 0 : logEnds_[static_cast<std::size_t>(first) - 1]);
}

std::string WebWindow::GetLogLine(int index) const {
  return std::string(LogLineView(index));
}

void WebWindow::SetWatchColumnWidth(std::int32_t column, std::int32_t twips) {
  watch_.SetColumnWidth(column, twips);
}

void WebWindow::SetWatchCell(std::int32_t row, std::int32_t column, std::string_view text) {
  watch_.SetCell(row, column, text);
}

std::optional<std::string> WebWindow::ChooseFile(std::string_view title,
                                                 std::string_view filterDescription,
                                                 std::string_view filterPattern) {
  (void)title;  // the page showed its own box for the command before it ran
  (void)filterDescription;
  (void)filterPattern;
  // Moving from an optional would leave it engaged, so the exchange empties it and the answer
  // serves one opening.
  return std::exchange(chosen_, std::nullopt);
}

bool WebWindow::ShowVarInputDialog(std::string_view prompt, std::string& answer) {
  return asker_ && asker_(prompt, answer);
}

void WebWindow::SetEditorText(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t lf = text.find('\n', start);
    // The last piece is added even when empty, so "a\n" gives "a" and "", and EditorText can
    // rebuild the same bytes.
    lines.emplace_back(text.substr(start, lf == std::string_view::npos ? lf : lf - start));
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  lines_.SetLines(std::move(lines));
}

std::string WebWindow::EditorText() const {
  std::string text;
  const std::vector<std::string>& lines = lines_.Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text.push_back('\n');
    text.append(lines[i]);
  }
  return text;
}

void WebWindow::QueueChooserAnswer(std::optional<std::string> path) {
  chosen_ = std::move(path);
}

}  // namespace korvane::web
