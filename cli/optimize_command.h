// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>

#include "cli/options.h"

namespace korvane::cli {

// korvane-cli optimize FILE: runs Optimize on the program (FILE "-" is read from `in`) and writes
// the editor text afterwards to `out` as Save Text writes a file (each line followed by CR LF) and
// the log lines to `err`, each followed by LF. Exit 0; 2 on a usage error or an unreadable file.
int OptimizeCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace korvane::cli
