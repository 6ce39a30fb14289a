#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/headless_window.h"

namespace korvane::cli {

// Loads the program file at `path` into the editor of `window` exactly as Open Text reads a
// file, without writing to the log. On failure writes "korvane-cli: PATH: reason" to `err`
// and returns false; the editor is then unchanged.
bool LoadProgram(HeadlessWindow& window, const std::string& path, std::ostream& err);

// Writes every log line of `window` to `out`, each ended by LF, bytes unchanged.
void WriteLog(const HeadlessWindow& window, std::ostream& out);

// Writes the line "== Watch" and then, for each Watch row 1..26 that is not empty, its
// name cell, a TAB and its value cell, each row ended by LF.
void WriteWatch(const HeadlessWindow& window, std::ostream& out);

// Writes one line of 8-bit text and an LF, bytes unchanged.
void WriteLine(std::ostream& out, std::string_view line);

// Writes "korvane-cli: " and `message` and a line end to `err`.
void ReportUsage(std::ostream& err, std::string_view message);

}  // namespace korvane::cli
