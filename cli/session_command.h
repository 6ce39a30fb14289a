#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace korvane::cli {

// korvane-cli session [--watch] [--program] FILE STEP...: loads FILE into a fresh window, then
// carries out each STEP of the session step table in order, as the window's command would.
// Every step is matched before anything runs: an unknown step is a usage error. Afterwards the
// log lines on `out`, with --watch the Watch rows, with --program "== Program" and each editor
// line. Exit 0, or 2 on a usage error or an unreadable file (or what a step set).
int SessionCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace korvane::cli
