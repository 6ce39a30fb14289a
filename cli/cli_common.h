// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/headless_window.h"

namespace korvane::cli {

// Loads the program file at `path` into the editor of `window` exactly as Open Text reads a
// file, without writing to the log; the path "-" reads the program from `in` to its end. On
// failure writes "korvane-cli: PATH: reason" to `err`, puts the reason into `reason` when
// given, and returns false; the editor is then unchanged.
bool LoadProgram(HeadlessWindow& window, const std::string& path, std::istream& in,
                 std::ostream& err, std::string* reason = nullptr);

// Standard input can be read to its end only once: when more than one of `files` (and the
// answers file, when given) is "-", reports it as a usage error of `command` and returns
// false.
bool StandardInputNamedOnce(std::string_view command, const std::vector<std::string>& files,
                            const std::optional<std::string>& answersFile, std::ostream& err);

// Writes every log line of `window` to `out`, each ended by LF, bytes unchanged.
void WriteLog(const HeadlessWindow& window, std::ostream& out);

// Writes every editor line of `window` to `out` as Save Text writes a program file: the
// line's bytes unchanged, each line followed by CR LF (an empty editor gives one CR LF).
void WriteProgramText(const HeadlessWindow& window, std::ostream& out);

// Writes the line "== Watch" and then, for each Watch row 1..26 that is not empty, its
// name cell, a TAB and its value cell, each row ended by LF.
void WriteWatch(const HeadlessWindow& window, std::ostream& out);

// Writes one line of 8-bit text and an LF, bytes unchanged.
void WriteLine(std::ostream& out, std::string_view line);

// True when every line of `window`'s log was kept; else writes "korvane-cli: the log cannot be
// kept: REASON" to `err` and returns false.
bool LogWasKept(const HeadlessWindow& window, std::ostream& err);

// Writes "korvane-cli: " and `message` and a line end to `err`.
void ReportUsage(std::ostream& err, std::string_view message);

}  // namespace korvane::cli
