// SPDX-License-Identifier: MIT
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace korvane {

// What one korvane-cli run gave: its exit status and the bytes of its two output streams.
struct CliResult {
  int status;
  std::string out;
  std::string err;
};

// Runs korvane-cli in this process with `args` and `input` as standard input.
inline CliResult RunCliWith(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::RunCli(args, in, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace korvane
