// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "window/run_state.h"

namespace korvane {

struct Workbench;

// The reason texts that end a stop message; each caller passes its own.
inline constexpr std::string_view kReasonEndOfProgram = " REASON: END_OF_PROGRAM";
inline constexpr std::string_view kReasonUserInterruption = " REASON: USER'S_INTERRUPTION";
inline constexpr std::string_view kReasonOptimization = " REASON: OPTIMIZATION";
inline constexpr std::string_view kReasonNewFile = " REASON: NEW_FILE";
inline constexpr std::string_view kReasonOpenFile = " REASON: OPEN_FILE";

// The start press: blocks InMemo, resets the variables, loads the error names, takes the
// line count and logs the two start messages. Handles no program line.
void StartProgram(Workbench& bench);

// Ends an active run with the given reason text: the stop line, "MESSAGE: InMemo has been
// unblocked", idle, InMemo editable. Does nothing at all while idle.
void StopProgram(Workbench& bench, std::string_view reason);

// The Stop button: StopProgram with the user's-interruption reason.
void Stop(Workbench& bench);

}  // namespace korvane
