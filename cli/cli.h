// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace korvane::cli {

// Exit statuses shared by the subcommands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs korvane-cli with `args` (the program name not included) over the given streams and
// returns the exit status. Never throws for bad input: usage errors and unreadable files are
// messages on `err` beginning "korvane-cli: " and exit status 2.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace korvane::cli
