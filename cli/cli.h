// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace korvane::cli {

// Exit statuses shared by the subcommands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// What carries out one command: the exit status of its run.
using CommandRunner = int (*)(const ParsedArguments& args, std::istream& in, std::ostream& out,
                              std::ostream& err);

// One command of korvane-cli: its name, its usage, the options it takes and what runs it.
struct CommandEntry {
  std::string_view name;
  std::string_view synopsis;  // with every option, as the list of commands shows it
  std::string_view usage;     // the first line of the command's own --help
  std::string_view help;
  std::span<const CommandOption> options;
  CommandRunner run;
};

// The table of every command, in the order the usage text lists them.
std::span<const CommandEntry> Commands();

// Runs korvane-cli with `args` (the program name not included) over the given streams and
// returns the exit status. Never throws for bad input: usage errors and unreadable files are
// messages on `err` beginning "korvane-cli: " and exit status 2.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace korvane::cli
