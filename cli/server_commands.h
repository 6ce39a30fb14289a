// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>

#include "cli/options.h"

namespace korvane::cli {

// korvane-cli lsp [--stdio]: the language server over standard input and output (their
// descriptors, not the streams). Exit 0 after shutdown and exit, 1 when the input ended or
// broke first, 2 on a usage error.
int LspCommand(const ParsedArguments& args, std::istream& in, std::ostream& out, std::ostream& err);

// korvane-cli dap [--stdio]: the debug adapter over standard input and output (their
// descriptors). A debugged run ends with the exit statuses of run. Exit 0, or 2 on a usage
// error.
int DapCommand(const ParsedArguments& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace korvane::cli
