// SPDX-License-Identifier: MIT
#include "cli/run_options.h"

#include <charconv>
#include <limits>
#include <ostream>
#include <string>

#include "cli/cli.h"
#include "cli/cli_common.h"

namespace korvane::cli {
namespace {

// A press count of at least 1 written in decimal digits; nullopt otherwise.
std::optional<long long> ParsePressCount(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that is not a digit, so the end check refuses "12x". "-3"
  // parses in full and is refused by the lower bound.
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

}  // namespace

// The press limit leaves the switch by `break`, so the function returns a status on every path.
int RunExitStatus(RunVerdict verdict) {
  switch (verdict) {
    case RunVerdict::kEnded:
      return kExitOk;
    case RunVerdict::kEndedWithErrors:
      return kExitFailed;
    case RunVerdict::kStoppedPastEnd:
      return kExitPastEnd;
    case RunVerdict::kPressLimit:
      break;
  }
  return kExitPressLimit;
}

std::optional<long long> ReadMaxPresses(const ParsedArguments& args, std::string_view command,
                                        std::ostream& err) {
  const std::optional<std::string> presses = args.Value("max-presses");
  // 0 cannot be mistaken for a given count, since those start at 1.
  if (!presses) return 0;
  const std::optional<long long> count = ParsePressCount(*presses);
  if (count) return count;
  // Digits alone that make no count are too many to count, not too few.
  const std::string& value = *presses;
  // Chooses only the message. "99999999999999999999" is all digits, not all zeros, and failed to
  // parse, so it is too large; "", "000" and "5x" get the "at least 1" message.
  const bool tooLarge = !value.empty() &&
                        value.find_first_not_of("0123456789") == std::string::npos &&
                        value.find_first_not_of('0') != std::string::npos;
  ReportUsage(err, std::string(command) +
                       (tooLarge ? ": --max-presses takes at most " +
                                       std::to_string(std::numeric_limits<long long>::max()) +
                                       " presses (try korvane-cli --help)"
                                 : std::string(": --max-presses needs a number of presses of "
                                               "at least 1 (try korvane-cli --help)")));
  return std::nullopt;
}

}  // namespace korvane::cli
