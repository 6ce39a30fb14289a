// SPDX-License-Identifier: MIT
// The page's task and its checks: a task file the learner opened (from the disk or from a
// link), Check My Work on the editor's text against its visible cases, and the quiet Syntax
// Check behind check while typing. Each call answers with one JSON object.

#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grading/task_file.h"
#include "grading/task_grading.h"
#include "web/page_task.h"
#include "workbench/quiet_check.h"

namespace {

using korvane::web::AppendPageJsonString;

// The name a task goes by when the page was given none (a task from a link).
constexpr std::string_view kLinkedTaskName = "task.kvt";

// The task the learner opened, with its visible cases as they were prepared.
struct OpenedTask {
  korvane::TaskFile task;
  std::vector<korvane::PreparedCase> visible;
};

std::optional<OpenedTask>& TheTask() {
  static std::optional<OpenedTask> task;
  return task;
}

void AppendKey(std::string& out, std::string_view key) {
  if (out.size() > 1) out.push_back(',');
  AppendPageJsonString(out, key);
  out.push_back(':');
}

// `name` without any folder, so that the task lands in the module's own folder; the linked
// task's name for none.
std::string FileNameOf(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (name.empty() || name == "." || name == "..") name = kLinkedTaskName;
  return std::string(name);
}

// The task's own part of what the page shows: its title, text, the helps it turns off by
// name, the notice the status line and the pane give, and the count of visible and hidden
// cases.
void AppendTask(std::string& out, const OpenedTask& opened) {
  const korvane::TaskFile& task = opened.task;
  AppendKey(out, "title");
  AppendPageJsonString(out, task.title);
  AppendKey(out, "text");
  out.push_back('[');
  for (std::size_t i = 0; i < task.text.size(); ++i) {
    if (i > 0) out.push_back(',');
    AppendPageJsonString(out, task.text[i]);
  }
  out.push_back(']');
  AppendKey(out, "off");
  out.push_back('[');
  bool first = true;
  for (std::size_t k = 0; k < korvane::kTaskHelpCount; ++k) {
    if (task.allowed[k]) continue;
    if (!first) out.push_back(',');
    first = false;
    AppendPageJsonString(out, korvane::TaskHelpName(static_cast<korvane::TaskHelp>(k)));
  }
  out.push_back(']');
  AppendKey(out, "notice");
  AppendPageJsonString(out, korvane::TurnedOffNotice(task));
  AppendKey(out, "visible");
  out.append(std::to_string(opened.visible.size()));
  AppendKey(out, "hidden");
  out.append(std::to_string(task.HiddenCount()));
}

}  // namespace

extern "C" {

// Opens the task file whose name (`nameSize` bytes) and then bytes are in the transfer
// buffer, read as korvane-cli reads a task file, its visible cases prepared as the window
// prepares them. Gives the task (see AppendTask) or, for a task that cannot be used, the
// reason under "error" ("NAME:LINE: what is wrong"); the task opened before stays then.
// A task that names a reference needs the reference's file, which the page does not have:
// the page opens the learner's copy of a task.
EMSCRIPTEN_KEEPALIVE const char* OpenTask(int nameSize) {
  const std::string& given = korvane::web::PageTransfer();
  const std::size_t split = std::min(static_cast<std::size_t>(std::max(nameSize, 0)), given.size());
  const std::string path = FileNameOf(std::string_view(given).substr(0, split));
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(given.data() + split, static_cast<std::streamsize>(given.size() - split));
  }
  std::istringstream none;
  korvane::TaskFileRead read = korvane::ReadTaskFile(path, none);
  std::remove(path.c_str());
  std::string out = "{";
  if (!read.ok) {
    AppendKey(out, "error");
    AppendPageJsonString(out, read.error);
    out.push_back('}');
    return korvane::web::GivePageResult(std::move(out));
  }
  korvane::TaskPrepared prepared =
      korvane::PrepareTaskCases(read.task, path, korvane::TaskCases::kVisible);
  if (!prepared.ok) {
    AppendKey(out, "error");
    AppendPageJsonString(out, prepared.error);
    out.push_back('}');
    return korvane::web::GivePageResult(std::move(out));
  }
  TheTask() = OpenedTask{std::move(read.task), std::move(prepared.cases)};
  AppendTask(out, *TheTask());
  out.push_back('}');
  return korvane::web::GivePageResult(std::move(out));
}

// Check My Work on the editor's text (taken first when `editorGiven`) against the open task,
// in a workbench of its own: "lines", [text, program line or -1] for each line the learner
// reads, with "passed" and "visible"; {"error": ...} when no task is open.
EMSCRIPTEN_KEEPALIVE const char* CheckWork(int editorGiven) {
  const korvane::WindowOperations& window =
      korvane::web::PageWindowAfterTakingText(editorGiven != 0);
  std::string out = "{";
  const std::optional<OpenedTask>& opened = TheTask();
  if (!opened) {
    AppendKey(out, "error");
    AppendPageJsonString(out, "Open a task first: Open Task...");
    out.push_back('}');
    return korvane::web::GivePageResult(std::move(out));
  }
  std::string text;
  std::string buffer;
  for (int i = 0; i < window.GetProgramLineCount(); ++i) {
    if (i > 0) text.push_back('\n');
    text.append(window.GetProgramLineView(i, buffer));
  }
  const korvane::WorkChecked checked = korvane::CheckMyWork(
      text, opened->visible, opened->task.HiddenCount(), opened->task.maxPresses);
  AppendKey(out, "lines");
  out.push_back('[');
  for (std::size_t i = 0; i < checked.lines.size(); ++i) {
    if (i > 0) out.push_back(',');
    out.push_back('[');
    AppendPageJsonString(out, checked.lines[i].text);
    out.append("," + std::to_string(checked.lines[i].programLine) + "]");
  }
  out.push_back(']');
  AppendKey(out, "passed");
  out.append(std::to_string(checked.passed));
  AppendKey(out, "visible");
  out.append(std::to_string(checked.visible));
  out.push_back('}');
  return korvane::web::GivePageResult(std::move(out));
}

// Syntax Check of the editor's text (taken first when `editorGiven`) without writing to the
// log, for check while typing: [program line, log line] for each error line that leads to a
// program line.
EMSCRIPTEN_KEEPALIVE const char* QuietCheck(int editorGiven) {
  const std::vector<korvane::ErrorLineWritten> errors =
      korvane::CheckWithoutLog(korvane::web::PageWindowAfterTakingText(editorGiven != 0));
  std::string out = "[";
  for (const korvane::ErrorLineWritten& error : errors) {
    if (error.programLine == korvane::kNoLine) continue;
    if (out.size() > 1) out.push_back(',');
    out.append("[" + std::to_string(error.programLine) + ",");
    AppendPageJsonString(out, error.text);
    out.push_back(']');
  }
  out.push_back(']');
  return korvane::web::GivePageResult(std::move(out));
}

}  // extern "C"
