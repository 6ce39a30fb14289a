// SPDX-License-Identifier: MIT
#include "window/headless_window.h"

#include <algorithm>
#include <utility>

namespace korvane {

// Plays the window for commands with nothing on screen: text, log and Watch live in stores, and
// the modal boxes take prepared answers. AppendLog picks one of two paths, keeping a line in log_
// or passing it to logSink_ and only counting it, and the count, clear and truncate methods allow
// for both. ShowVarInputDialog draws on inputAnswers_ first and inputSource_ second, after noting
// the opening. Answers and a sink have to be set before the command that needs them.
int HeadlessWindow::GetProgramLineCount() const {
  return program_.Count();
}

std::string_view HeadlessWindow::GetProgramLineView(int index, std::string& buffer) const {
  (void)buffer;  // every line is held as it is
  return program_.Line(index);
}

void HeadlessWindow::SetProgramText(std::string_view text) {
  program_.SetText(text);
}

void HeadlessWindow::SetInMemoBlocked(bool blocked) {
  blocked_ = blocked;
}

void HeadlessWindow::AppendLog(std::string_view text) {
  if (logSink_) {
    logSink_(text);
    // The count stands in for the line, so callers that work out a line's index from
    // GetLogLineCount still get rising numbers.
    ++sunkLogLines_;
    return;
  }
  log_.Append(text);
}

void HeadlessWindow::ClearLog() {
  log_.Clear();
  sunkLogLines_ = 0;
}

void HeadlessWindow::TruncateLog(int lineCount) {
  // Lines handed to a sink are gone already; only the count goes back.
  if (logSink_) {
    // The upper bound keeps a truncation from adding lines: with 5 handed on, 8 stays 5, 2 gives 2
    // and -1 gives 0.
    sunkLogLines_ = std::clamp(lineCount, 0, sunkLogLines_);
    return;
  }
  log_.Truncate(lineCount);
}

int HeadlessWindow::GetLogLineCount() const {
  // Lines kept before a sink was set still count beside those handed to it.
  return sunkLogLines_ + log_.Count();
}

std::string_view HeadlessWindow::LogLineView(int index) const {
  return log_.Line(index);
}

std::vector<std::string> HeadlessWindow::LogLines() const {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(log_.Count()));
  log_.ForEach([&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

void HeadlessWindow::SetLogSink(std::function<void(std::string_view)> sink) {
  logSink_ = std::move(sink);
}

std::string HeadlessWindow::GetLogLine(int index) const {
  return std::string(LogLineView(index));
}

void HeadlessWindow::SetWatchColumnWidth(std::int32_t column, std::int32_t twips) {
  watch_.SetColumnWidth(column, twips);
}

void HeadlessWindow::SetWatchCell(std::int32_t row, std::int32_t column, std::string_view text) {
  watch_.SetCell(row, column, text);
}

std::optional<std::string> HeadlessWindow::ChooseFile(std::string_view title,
                                                      std::string_view filterDescription,
                                                      std::string_view filterPattern) {
  chooserOpenings_.push_back(
      {std::string(title), std::string(filterDescription), std::string(filterPattern)});
  if (chooserAnswers_.empty()) return std::nullopt;
  std::optional<std::string> path = std::move(chooserAnswers_.front());
  chooserAnswers_.pop_front();
  return path;
}

bool HeadlessWindow::ShowVarInputDialog(std::string_view prompt, std::string& answer) {
  if (recordInputOpenings_) {
    inputOpeningText_.append(prompt);
    inputOpeningEnds_.push_back(inputOpeningText_.size());
    // This has to come before the answer is overwritten below, as the record is of what the box
    // showed.
    inputOpeningText_.append(answer);
    inputOpeningEnds_.push_back(inputOpeningText_.size());
  }
  std::optional<std::string> typed;
  // A queued nullopt is used up as a dismissal and does not fall through to the source.
  if (!inputAnswers_.empty()) {
    typed = std::move(inputAnswers_.front());
    inputAnswers_.pop_front();
  } else if (inputSource_) {
    typed = inputSource_();
  }
  if (!typed) return false;
  answer = std::move(*typed);
  return true;
}

std::vector<HeadlessWindow::InputOpening> HeadlessWindow::InputOpenings() const {
  std::vector<InputOpening> openings;
  openings.reserve(inputOpeningEnds_.size() / 2);
  const std::string_view text = inputOpeningText_;
  std::size_t start = 0;
  // Ends come in pairs: prompt "N?" with answer "07" gives 2 and 4, and the next prompt starts at
  // 4.
  for (std::size_t i = 0; i + 1 < inputOpeningEnds_.size(); i += 2) {
    const std::size_t promptEnd = inputOpeningEnds_[i];
    const std::size_t answerEnd = inputOpeningEnds_[i + 1];
    openings.push_back({std::string(text.substr(start, promptEnd - start)),
                        std::string(text.substr(promptEnd, answerEnd - promptEnd))});
    start = answerEnd;
  }
  return openings;
}

void HeadlessWindow::QueueChooserAnswer(std::optional<std::string> path) {
  chooserAnswers_.push_back(std::move(path));
}

void HeadlessWindow::QueueInputAnswer(std::optional<std::string> text) {
  inputAnswers_.push_back(std::move(text));
}

void HeadlessWindow::SetInputSource(std::function<std::optional<std::string>()> source) {
  inputSource_ = std::move(source);
}

}  // namespace korvane
