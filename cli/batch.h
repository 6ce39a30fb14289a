#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/file_list.h"
#include "cli/json_output.h"
#include "workbench/headless_window.h"

namespace korvane::cli {

// What one loaded file gave: its exit status and whether it counts as passed in the summary.
struct FileOutcome {
  int status = 0;
  bool passed = false;
  bool stopCommand = false;  // the command cannot go on (its answers failed): no more files
};

// A command that works file by file (check, run).
struct BatchCommand {
  std::string_view name;  // "check", "run": the "command" of every JSON object
  bool json = false;
  // The fields, after "verdict" and "reason", of the JSON object of a file that cannot be
  // read, so that it has every field of its command (empty arrays, null, 0).
  Json unreadableFields;
  // Carries out the command on a file loaded into `window` and writes its output.
  std::function<FileOutcome(HeadlessWindow& window, const std::string& path)> runFile;
};

// The JSON object of a file so far: {"path", "command"}.
Json FileJson(const std::string& path, std::string_view command);

// Adds the fields "path" and "command" of a file's JSON object to `writer`, as FileJson.
void WriteFileFields(JsonLineWriter& writer, const std::string& path, std::string_view command);

// Runs `command` on every file of `list` in order: without --json a line "== PATH" before each
// file's output when there is more than one file or a folder was named; a file that cannot
// be read is reported on `err` (and with --json as a "verdict":"unreadable" object) and the
// others still run. Each file gets a window that keeps no record of its input dialogs. When a
// folder was named, the summary line follows on `err`. A file whose outcome stops the command,
// a log that cannot be kept, or output that cannot be written ends the batch there, without a
// summary. Returns the most severe exit status (2 for an unreadable file).
int RunBatch(const BatchCommand& command, const FileList& list, std::ostream& out,
             std::ostream& err);

}  // namespace korvane::cli
