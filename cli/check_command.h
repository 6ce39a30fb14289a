// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>

#include "cli/options.h"

namespace korvane::cli {

// korvane-cli check [--json] FILE...: Syntax Check on each file (a folder gives every *.kvn
// file below it), the log lines on `out` with a "== FILE" line before each file's lines when
// there is more than one or a folder was named; with --json one JSON object per file instead.
// "-" reads a program from `in`. Exit 0 when every file passed, 1 when any failed, 2 on a usage
// error or an unreadable file (the other files still run).
int CheckCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
                 std::ostream& err);

}  // namespace korvane::cli
