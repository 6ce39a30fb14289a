// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>

#include "cli/options.h"

namespace korvane::cli {

// korvane-cli grade --cases CASES [--reference REF] [--max-presses N] [--json] [--junit FILE]
// [--csv FILE] [--csv-raw] FILE...: grades each submission (a folder gives every *.kvn file
// below it): Syntax Check, then every case of CASES run with its answers, passed when the
// verdict and every checked variable are as expected (with REF, as REF's run on the same
// answers leaves them, where the case writes no value of its own). Writes the table, or with
// --json one object per submission, and then, once that output is written, the reports. A
// malformed or unreadable CASES, a REF that fails Syntax Check or does not end, or a report
// file that cannot be created or is one of the inputs stop the command with exit 2 before
// anything is graded; output or a log that fails stops it where it is, and every report not
// written is named. Exit 0 when every case of every submission passed, 1 when any failed, 2
// on a usage error, a report not written or an unreadable submission (the others are still
// graded).
int GradeCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
                 std::ostream& err);

// korvane-cli compare [--json] [--max-presses N] [--answers FILE] REF FILE: runs REF and FILE
// on the same answers (standard input, or the answers file) and writes their verdicts and the
// first difference of FILE from REF. Exit 0 when there is none and both runs end alike, 1
// when there is one or FILE fails Syntax Check, 2 on a usage error, a file that cannot be
// read, or a REF that fails Syntax Check or does not end.
int CompareCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace korvane::cli
