// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grading/answers.h"

namespace korvane::cli {

// One long option a command takes ("--json", "--answers FILE").
struct CommandOption {
  std::string_view name;          // without the leading "--"
  bool takesValue = false;        // written "--name VALUE" or "--name=VALUE"
  std::string_view missingValue;  // what the usage error says when the value is missing
  char shortName = 0;             // also written "-c VALUE" ("-o FILE"); 0 for none
};

// A command line after its options were read: the options in the order given (a repeated
// option keeps every occurrence) and the other words in their order.
struct ParsedArguments {
  std::vector<std::pair<std::string, std::string>> options;  // name, value ("" for a flag)
  std::vector<std::string> operands;
  bool help = false;  // --help was given

  // Whether the option `name` was given.
  bool Has(std::string_view name) const;
  // The value of the last `name` given; nullopt when it was not given.
  std::optional<std::string> Value(std::string_view name) const;
};

// Reads the words after the command name with getopt_long, in the GNU manner: options and
// operands may be mixed in any order, "--" ends the options (every word after it is an
// operand, even one that begins with '-'), a lone "-" is an operand (standard input), a long
// option may be shortened as long as it stays unambiguous, and --help is known to every
// command. On an unknown option, a value given to a flag or a missing value, writes
// "korvane-cli: COMMAND: ..." to `err` and returns nullopt.
std::optional<ParsedArguments> ParseArguments(std::string_view command,
                                              const std::vector<std::string>& args,
                                              std::span<const CommandOption> accepted,
                                              std::ostream& err);

}  // namespace korvane::cli
