// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/descriptor_output.h"
#include "workbench/save_guard.h"

namespace {

// Bytes of standard output gathered before each write.
constexpr std::size_t kOutputBuffer = 64 * 1024;
// Standard error is written at the end of each message.
constexpr std::size_t kErrorBuffer = 4 * 1024;

}  // namespace

int main(int argc, char** argv) {
  korvane::GuardSavesAgainstSignals();
  // A reader that goes away ends the command quietly, as it ends every command of a pipeline.
  std::signal(SIGPIPE, SIG_DFL);
  std::ios::sync_with_stdio(false);
  korvane::cli::DescriptorOutput outBuffer(STDOUT_FILENO, kOutputBuffer);
  korvane::cli::DescriptorOutput errBuffer(STDERR_FILENO, kErrorBuffer);
  std::ostream out(&outBuffer);
  std::ostream err(&errBuffer);
  err.setf(std::ios::unitbuf);
  std::vector<std::string> args(argv + 1, argv + argc);
  int status = korvane::cli::RunCli(args, std::cin, out, err);
  if (!outBuffer.Finish()) {
    err << korvane::cli::CannotWriteTheOutputLine(outBuffer.Error());
    status = korvane::cli::kExitUsage;
  }
  if (!errBuffer.Finish()) status = korvane::cli::kExitUsage;
  return status;
}
