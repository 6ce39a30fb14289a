// SPDX-License-Identifier: MIT
#include "cli/run_trace.h"

#include <bit>
#include <string>
#include <utility>

#include "grading/json_output.h"
#include "interpreter/narration.h"
#include "interpreter/trace.h"
#include "language/quaternary_number.h"
#include "language/statement_kind.h"

namespace korvane::cli {
namespace {

// A line index as JSON: null for no line.
Json LineJson(int line) {
  return line == kNoLine ? Json(nullptr) : Json(line);
}

// The log lines `first` up to but not including `end`.
Json LogLinesJson(const HeadlessWindow& window, int first, int end) {
  // Starting from an explicit array makes a press that logged nothing (`first` equal to `end`)
  // give [] and not null.
  Json lines = Json::array();
  for (int i = first; i < end; ++i) lines.push_back(Latin1ToUtf8(window.LogLineView(i)));
  return lines;
}

// The fields every trace record starts with, in their order: `press` is null for a stop.
Json TraceRecord(const std::string& path, Json press, const char* action) {
  Json object;
  object["format"] = kJsonFormat;
  object["trace"] = true;
  object["path"] = Latin1ToUtf8(path);
  object["press"] = std::move(press);
  object["action"] = action;
  return object;
}

}  // namespace

RunTrace::RunTrace(std::ostream& out, std::string path, const HeadlessWindow& window,
                   const Workbench& bench)
    : out_(out), path_(std::move(path)), window_(window), bench_(bench), runBefore_(bench.run) {}

void RunTrace::Press(long long number, const PressRecord& record) {
  TraceRow row = MakeTraceRow(bench_, number, record, runBefore_);
  runBefore_ = bench_.run;
  const std::string narration = NarratePress(row, row.start ? nullptr : &previous_);
  Json object = TraceRecord(path_, row.press, "execute");
  object["line"] = LineJson(row.line);
  object["kind"] = row.line == kNoLine ? Json(nullptr) : Json(StatementKindText(row.kind));
  object["next"] = LineJson(row.next);
  Json changed = Json::array();
  for (std::uint32_t letters = row.written; letters != 0; letters &= letters - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(letters));
    Json letter;
    letter["name"] = std::string(1, LetterAt(k));
    letter["base4"] = FormatQuaternary(row.values[k]);
    letter["decimal"] = SignedValueOf(row.values[k]);
    changed.push_back(std::move(letter));
  }
  object["changed"] = std::move(changed);
  object["log"] = LogLinesJson(window_, row.firstLogLine, row.logLineEnd);
  object["narration"] = Latin1ToUtf8(narration);
  previous_ = std::move(row);
  // Reading the lines wrote out the log: once it has lost lines, no record shows them as "".
  if (window_.LogError() != 0) return;
  WriteJsonLine(out_, object);
}

void RunTrace::Stop(int firstLogLine) {
  Json object = TraceRecord(path_, nullptr, "stop");
  object["line"] = nullptr;
  object["kind"] = nullptr;
  object["next"] = nullptr;
  object["changed"] = Json::array();
  object["log"] = LogLinesJson(window_, firstLogLine, window_.GetLogLineCount());
  object["narration"] = nullptr;
  if (window_.LogError() != 0) return;
  WriteJsonLine(out_, object);
}

}  // namespace korvane::cli
