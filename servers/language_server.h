// SPDX-License-Identifier: MIT
#pragma once

#include "servers/protocol_stream.h"

namespace korvane::servers {

// How long diagnostics wait after a change for the next one, in milliseconds.
inline constexpr int kDiagnosticsDelayMs = 150;

// Serves the language protocol (full text sync) over `input` and `output`: diagnostics from
// Syntax Check, hovers, quick fixes, semantic tokens from the colouring rules and the
// declared letters as symbols. Runs until the exit notification, the end of the input, a
// broken framing or a reader that went away. Bad messages get the protocol's error
// responses. The exit status: 0 after shutdown and exit, 1 otherwise.
int RunLanguageServer(ByteSource& input, ByteSink& output);

}  // namespace korvane::servers
