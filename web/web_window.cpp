#include "web/web_window.h"

#include <utility>

#include "window/editor_lines.h"

namespace korvane::web {

WebWindow::WebWindow(VariableAsker asker) : lines_(1), asker_(std::move(asker)) {}

int WebWindow::GetProgramLineCount() const {
  return static_cast<int>(lines_.size());
}

std::string_view WebWindow::GetProgramLineView(int index, std::string& buffer) const {
  (void)buffer;  // every line is held as it is
  if (index < 0 || index >= GetProgramLineCount()) return {};
  return lines_[static_cast<std::size_t>(index)];
}

void WebWindow::SetProgramText(std::string_view text) {
  lines_ = SplitIntoEditorLines(text);
  ++replacements_;
}

void WebWindow::SetInMemoBlocked(bool blocked) {
  blocked_ = blocked;
}

void WebWindow::AppendLog(std::string_view text) {
  held_.AppendLog(text);
}

void WebWindow::ClearLog() {
  held_.ClearLog();
  ++logCuts_;
}

void WebWindow::TruncateLog(int lineCount) {
  if (lineCount >= held_.GetLogLineCount()) return;
  held_.TruncateLog(lineCount);
  ++logCuts_;
}

int WebWindow::GetLogLineCount() const {
  return held_.GetLogLineCount();
}

std::string WebWindow::GetLogLine(int index) const {
  return held_.GetLogLine(index);
}

void WebWindow::SetWatchColumnWidth(std::int32_t column, std::int32_t twips) {
  held_.SetWatchColumnWidth(column, twips);
}

void WebWindow::SetWatchCell(std::int32_t row, std::int32_t column, std::string_view text) {
  held_.SetWatchCell(row, column, text);
}

std::optional<std::string> WebWindow::ChooseFile(std::string_view title,
                                                 std::string_view filterDescription,
                                                 std::string_view filterPattern) {
  return held_.ChooseFile(title, filterDescription, filterPattern);
}

bool WebWindow::ShowVarInputDialog(std::string_view prompt, std::string& answer) {
  return asker_ && asker_(prompt, answer);
}

void WebWindow::SetEditorText(std::string_view text) {
  lines_.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t lf = text.find('\n', start);
    lines_.emplace_back(text.substr(start, lf == std::string_view::npos ? lf : lf - start));
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
}

std::string WebWindow::EditorText() const {
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text.push_back('\n');
    text.append(lines_[i]);
  }
  return text;
}

void WebWindow::QueueChooserAnswer(std::optional<std::string> path) {
  held_.QueueChooserAnswer(std::move(path));
}

}  // namespace korvane::web
