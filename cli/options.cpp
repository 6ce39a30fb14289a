// SPDX-License-Identifier: MIT
#include "cli/options.h"

#include <getopt.h>

#include <ostream>

#include "cli/cli_common.h"

namespace korvane::cli {
namespace {

// What getopt_long returns for an operand in its "-" (in order) mode, and for --help / -h.
constexpr int kOperandCode = 1;
constexpr int kHelpCode = 'h';
// The code of the option at index i of the command's table is kFirstOptionCode + i, above
// every character getopt_long could return for a short option.
constexpr int kFirstOptionCode = 256;
// In order (operands are returned where they stand, so POSIXLY_CORRECT changes nothing),
// a missing value reported as ':', and -h as the one short option.
constexpr char kOptionString[] = "-:h";

// "COMMAND: MESSAGE (try korvane-cli --help)" as a usage error on `err`.
void ReportOptionError(std::ostream& err, std::string_view command, const std::string& message) {
  ReportUsage(err, std::string(command) + ": " + message + " (try korvane-cli --help)");
}

}  // namespace

bool ParsedArguments::Has(std::string_view name) const {
  for (const auto& [option, value] : options) {
    if (option == name) return true;
  }
  return false;
}

std::optional<std::string> ParsedArguments::Value(std::string_view name) const {
  std::optional<std::string> last;
  for (const auto& [option, value] : options) {
    if (option == name) last = value;
  }
  return last;
}

std::optional<ParsedArguments> ParseArguments(std::string_view command,
                                              const std::vector<std::string>& args,
                                              std::span<const CommandOption> accepted,
                                              std::ostream& err) {
  std::vector<std::string> names;
  names.reserve(accepted.size());
  for (const CommandOption& known : accepted) names.emplace_back(known.name);
  std::vector<option> table;
  for (std::size_t i = 0; i < accepted.size(); ++i) {
    table.push_back({names[i].c_str(), accepted[i].takesValue ? required_argument : no_argument,
                     nullptr, kFirstOptionCode + static_cast<int>(i)});
  }
  table.push_back({"help", no_argument, nullptr, kHelpCode});
  table.push_back({nullptr, 0, nullptr, 0});
  std::string shortOptions = kOptionString;
  for (const CommandOption& known : accepted) {
    if (known.shortName == 0) continue;
    shortOptions += known.shortName;
    if (known.takesValue) shortOptions += ':';
  }
  // The option of the table whose short name is `c`, or null.
  const auto shortOption = [&accepted](int c) -> const CommandOption* {
    for (const CommandOption& known : accepted) {
      if (known.shortName != 0 && known.shortName == c) return &known;
    }
    return nullptr;
  };

  // getopt_long takes a C argument vector and may write to it; it works on copies.
  std::string programName = "korvane-cli";
  std::vector<std::string> words(args);
  std::vector<char*> argv;
  argv.push_back(programName.data());
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(argv.size()) - 1;

  ParsedArguments parsed;
  opterr = 0;  // every message is ours, on `err`
  optind = 0;  // 0 makes getopt_long start afresh on a new vector
  for (int code; (code = getopt_long(argc, argv.data(), shortOptions.c_str(), table.data(),
                                     nullptr)) != -1;) {
    if (code == kOperandCode) {
      parsed.operands.emplace_back(optarg);
    } else if (code == kHelpCode) {
      parsed.help = true;
    } else if (const CommandOption* named = shortOption(code)) {
      parsed.options.emplace_back(named->name, optarg != nullptr ? optarg : "");
    } else if (code == ':' && shortOption(optopt) != nullptr) {
      const CommandOption& known = *shortOption(optopt);
      ReportOptionError(
          err, command,
          "-" + std::string(1, known.shortName) + " " + std::string(known.missingValue));
      return std::nullopt;
    } else if (code >= kFirstOptionCode) {
      const CommandOption& known = accepted[static_cast<std::size_t>(code - kFirstOptionCode)];
      parsed.options.emplace_back(known.name, optarg != nullptr ? optarg : "");
    } else if (code == ':' && optopt >= kFirstOptionCode) {
      const CommandOption& known = accepted[static_cast<std::size_t>(optopt - kFirstOptionCode)];
      ReportOptionError(err, command,
                        "--" + std::string(known.name) + " " + std::string(known.missingValue));
      return std::nullopt;
    } else if (optopt >= kFirstOptionCode || optopt == kHelpCode) {
      // A flag written with "=VALUE".
      const std::string_view name =
          optopt == kHelpCode ? "help"
                              : accepted[static_cast<std::size_t>(optopt - kFirstOptionCode)].name;
      ReportOptionError(err, command, "--" + std::string(name) + " takes no value");
      return std::nullopt;
    } else if (optopt != 0) {
      ReportOptionError(err, command,
                        "unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'");
      return std::nullopt;
    } else {
      // An unknown long option (or a shortening of more than one): getopt_long has moved
      // past its word.
      const std::string word = argv[static_cast<std::size_t>(optind - 1)];
      ReportOptionError(err, command, "unknown option '" + word + "'");
      return std::nullopt;
    }
  }
  // The words after "--".
  for (int i = optind; i < argc; ++i) {
    parsed.operands.emplace_back(argv[static_cast<std::size_t>(i)]);
  }
  return parsed;
}

}  // namespace korvane::cli
