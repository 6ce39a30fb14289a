// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/file_list.h"
#include "grading/json_output.h"
#include "window/headless_window.h"

namespace korvane::cli {

// The verdict of a file that cannot be read, in every command.
inline constexpr std::string_view kUnreadableVerdict = "unreadable";

// What one loaded file gave: its exit status, whether it counts as passed in the summary line
// and its verdict (its place among the command's `verdicts`).
struct FileOutcome {
  int status = 0;
  bool passed = false;
  std::size_t verdict = 0;
  bool stopCommand = false;  // the command cannot go on (its answers failed): no more files
};

// A command that works file by file (check, run, grade).
struct BatchCommand {
  std::string_view name;  // "check", "run", "grade": the "command" of every JSON object
  bool json = false;
  // Whether the text output of several files has a "== FILE" line before each file's; false
  // when standard output holds JSON lines anyway (run --trace), or the command's text output
  // is one table after every file (grade).
  bool headers = true;
  // Every verdict a file can get, in the order the summary record counts them; the last one
  // is "unreadable".
  std::span<const std::string_view> verdicts;
  // The fields, after "verdict" and "reason", of the JSON object of a file that cannot be
  // read, so that it has every field of its command (empty arrays, null, 0).
  Json unreadableFields;
  // Carries out the command on a file loaded into `window` and writes its output.
  std::function<FileOutcome(HeadlessWindow& window, const std::string& path)> runFile;
  // When given, takes the place of the JSON object of a file that cannot be read, with the
  // reason; the command then writes what it keeps of such a file itself.
  std::function<void(const std::string& path, const std::string& reason)> unreadableFile;
  // When given, runs after the last file once every output was written (after the summary
  // record with --json), before the summary line; it gives the exit status it adds.
  std::function<int()> finish;
};

// The last JSON line of a command: {"format", "summary": true, "command", "files",
// "verdicts"}, where "verdicts" counts each of `verdictNames` (0 included) among `verdicts`,
// the place in `verdictNames` of the verdict of every file in turn.
Json SummaryJson(std::string_view command, std::span<const std::string_view> verdictNames,
                 const std::vector<std::size_t>& verdicts);

// Runs `command` on every file of `list` in order ("-" is read from `in`): without --json a
// line "== PATH" before each file's output when there is more than one file or a folder was
// named; a file that cannot be read is reported on `err` (and with --json as a
// "verdict":"unreadable" object) and the others still run. Each file gets a window that keeps
// no record of its input dialogs. With --json the summary record ends the output; with more
// than one file or a folder, the summary line follows on `err`. A file whose outcome stops the
// command, a log that cannot be kept, or output that cannot be written ends the batch there,
// without a summary and without the command's `finish`. Returns the most severe exit status
// (2 for an unreadable file).
int RunBatch(const BatchCommand& command, const FileList& list, std::istream& in, std::ostream& out,
             std::ostream& err);

}  // namespace korvane::cli
