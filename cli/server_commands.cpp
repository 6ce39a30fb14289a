// SPDX-License-Identifier: MIT
#include "cli/server_commands.h"

#include <unistd.h>

#include <csignal>
#include <ostream>

#include "cli/cli.h"
#include "cli/cli_common.h"
#include "cli/run_options.h"
#include "servers/debug_adapter.h"
#include "servers/language_server.h"

namespace korvane::cli {
namespace {

// A server takes no operands; false, with the usage error, when some were given.
bool NoOperands(const ParsedArguments& args, std::string_view command, std::ostream& err) {
  if (args.operands.empty()) return true;
  ReportUsage(err, std::string(command) +
                       ": takes no FILE; the client talks to it over "
                       "standard input and output (try korvane-cli --help)");
  return false;
}

}  // namespace

int LspCommand(const ParsedArguments& args, std::istream&, std::ostream&, std::ostream& err) {
  if (!NoOperands(args, "lsp", err)) return kExitUsage;
  // A client that goes away ends the server through a failed write, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  servers::DescriptorSource input(STDIN_FILENO);
  servers::DescriptorSink output(STDOUT_FILENO);
  return servers::RunLanguageServer(input, output);
}

int DapCommand(const ParsedArguments& args, std::istream&, std::ostream&, std::ostream& err) {
  if (!NoOperands(args, "dap", err)) return kExitUsage;
  std::signal(SIGPIPE, SIG_IGN);
  servers::DescriptorSource input(STDIN_FILENO);
  servers::DescriptorSink output(STDOUT_FILENO);
  const servers::RunEndStatuses statuses{
      RunExitStatus(RunVerdict::kEnded), RunExitStatus(RunVerdict::kEndedWithErrors),
      RunExitStatus(RunVerdict::kStoppedPastEnd), RunExitStatus(RunVerdict::kPressLimit)};
  return servers::RunDebugAdapter(input, output, statuses);
}

}  // namespace korvane::cli
