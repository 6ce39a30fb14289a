// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>

#include "cli/options.h"

namespace korvane::cli {

// korvane-cli session [--watch] [--program] [--json] [--answers FILE] FILE STEP...: loads FILE
// into a fresh window, then carries out each STEP of the session step table in order, as the
// window's command would. Every step is matched before anything runs: an unknown step is a
// usage error. A dialog opening with no answer: or escape step waiting takes the next line of
// the answers file, if any. Afterwards the log lines on `out`, with --watch the Watch rows,
// with --program "== Program" and each editor line; with --json one JSON object and the
// summary record instead. FILE (or the answers file) "-" is read from `in`.
// Exit 0, or 2 on a usage error or an unreadable file (or what a step set).
int SessionCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace korvane::cli
