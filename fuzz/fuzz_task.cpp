// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as a task file. Properties: a task that is read keeps its points in
// range, names a reference only with a line of its own, and its learner's copy (made from
// its visible cases as written) reads back as a task with the same title, text, press limit,
// helps and visible cases, and with every hidden case counted; a task that is refused names
// one of its lines in the form "FILE:LINE: ...".
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "grading/task_file.h"

namespace {

constexpr std::string_view kName = "task.kvt";

// The lines of `bytes` as a task file is read: cut at LF, a CR before it dropped.
std::vector<std::string> LinesOf(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string line(bytes.substr(0, end));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// Stops the run as a finding when a property does not hold.
void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = LinesOf(bytes);
  const korvane::TaskFileRead read = korvane::ParseTaskLines(lines, std::string(kName));
  if (!read.ok) {
    const std::string& error = read.error;
    Require(error.starts_with(std::string(kName) + ":"));
    const char* start = error.data() + kName.size() + 1;
    int line = 0;
    const auto [end, failure] = std::from_chars(start, error.data() + error.size(), line);
    Require(failure == std::errc() && std::string_view(end, 2) == ": ");
    Require(line >= 1 && line <= std::max<int>(1, static_cast<int>(lines.size())));
    return 0;
  }
  const korvane::TaskFile& task = read.task;
  Require(task.reference.empty() == (task.referenceLine == 0));
  std::vector<korvane::PreparedCase> visible;
  for (const korvane::GradeCase& one : task.cases) {
    Require(one.points >= 1 && one.points <= korvane::kMaxCasePoints);
    if (!one.hidden) visible.push_back(korvane::PrepareCase(one));
  }
  const std::string copyText = korvane::LearnerCopyText(task, visible);
  const korvane::TaskFileRead copy = korvane::ParseTaskLines(LinesOf(copyText), "copy.kvt");
  // A copy of a task whose cases are all hidden and counted nowhere else holds no case.
  if (visible.empty() && task.HiddenCount() == 0) return 0;
  Require(copy.ok);
  Require(copy.task.title == task.title && copy.task.text == task.text);
  Require(copy.task.maxPresses == task.maxPresses && copy.task.allowed == task.allowed);
  Require(copy.task.reference.empty() && copy.task.HiddenCount() == task.HiddenCount());
  Require(copy.task.cases.size() == visible.size());
  for (std::size_t i = 0; i < visible.size(); ++i) {
    const korvane::GradeCase& back = copy.task.cases[i];
    Require(back.name == visible[i].source.name && back.answers == visible[i].source.answers);
    Require(back.points == visible[i].source.points && !back.hidden);
    Require(back.values.size() == visible[i].values.size());
  }
  return 0;
}
