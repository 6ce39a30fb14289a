// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "cli/options.h"
#include "grading/run_presses.h"

namespace korvane::cli {

// The exit status of a run that a jump or skip left past the last line, ended by Stop.
inline constexpr int kExitPastEnd = 3;
// The exit status of a run that was still active after --max-presses presses, ended by Stop.
inline constexpr int kExitPressLimit = 4;

// The exit status of a run with `verdict`.
int RunExitStatus(RunVerdict verdict);

// The value of --max-presses in `args`: 0 when it is not given. nullopt, with the usage error
// of `command` on `err`, when it is not a count of at least 1 that fits.
std::optional<long long> ReadMaxPresses(const ParsedArguments& args, std::string_view command,
                                        std::ostream& err);

}  // namespace korvane::cli
