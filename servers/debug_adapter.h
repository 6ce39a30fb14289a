// SPDX-License-Identifier: MIT
#pragma once

#include "servers/debug_run.h"
#include "servers/protocol_stream.h"

namespace korvane::servers {

// Presses a continue makes between two looks for a pause request.
inline constexpr int kPressesBetweenPauseLooks = 64;

// Serves the debug adapter protocol over `input` and `output` for one program run press by
// press: launch, breakpoints, next and stepIn (one Execute press), stepBack (Step Back),
// reverseContinue, continue (Run to End), pause, the Watch as variables, a letter's value
// or an input answer by evaluate, the log as output events. Runs until disconnect, the end of
// the input, a broken framing or a reader that went away; a bad message gets an error
// response. The run's end is reported with `statuses`. The exit status: 0.
int RunDebugAdapter(ByteSource& input, ByteSink& output, const RunEndStatuses& statuses);

}  // namespace korvane::servers
