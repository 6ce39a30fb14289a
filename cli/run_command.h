#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace korvane::cli {

// The exit status of a run that a jump or skip left past the last line, ended by Stop.
inline constexpr int kExitPastEnd = 3;

// korvane-cli run [--watch] FILE: presses Execute until the run is idle again, answering each
// input dialog with the next line of `in` (EOF dismisses it); a press that leaves the run past
// the last line is followed by Stop. The log lines on `out`, then with --watch the Watch rows.
// Exit 0 for END_OF_PROGRAM without an error line, 1 with one, 3 when Stop ended the run past
// the last line, 2 on a usage error or an unreadable file.
int RunCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err);

}  // namespace korvane::cli
