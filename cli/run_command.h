// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>

#include "cli/options.h"

namespace korvane::cli {

// korvane-cli run [--watch] [--json] [--max-presses N] [--answers FILE] FILE...: runs each
// file (a folder gives every *.kvn file below it) by pressing Execute until the run is idle
// again, answering each input dialog with the next answer line (standard input, or the
// answers file), every file from the first answer on; a press that leaves the run past the
// last line is followed by Stop, and so is the N-th press of a run still active. A FILE (or
// the answers file) "-" is read from `in`. The log lines
// on `out` (then with --watch the Watch rows), or with --json one JSON object per file. Exit 0
// for END_OF_PROGRAM without an error line, 1 with one, 3 when Stop ended the run past the
// last line, 4 at the press limit, 2 on a usage error or an unreadable file; the most severe
// of all files wins.
int RunCommand(const ParsedArguments& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace korvane::cli
