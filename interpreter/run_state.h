#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

struct Workbench;

// The only memory of a step-by-step run between two Execute presses. currentLine is -2 while
// idle, -1 after the start press, and from 0 on the line the latest press handled (or jumped
// to, possibly beyond the last line). lineCount is the editor's line count at the start press.
struct RunState {
  std::int16_t currentLine = -2;
  std::int16_t lineCount = 0;
};

// The reason texts that end a stop message; each caller passes its own.
inline constexpr std::string_view kReasonEndOfProgram = " REASON: END_OF_PROGRAM";
inline constexpr std::string_view kReasonUserInterruption = " REASON: USER'S_INTERRUPTION";
inline constexpr std::string_view kReasonOptimization = " REASON: OPTIMIZATION";
inline constexpr std::string_view kReasonNewFile = " REASON: NEW_FILE";
inline constexpr std::string_view kReasonOpenFile = " REASON: OPEN_FILE";

// The most lines a program may have: line indexes are signed 16-bit.
inline constexpr int kMaxProgramLines = 32767;

// The one line with which a command refuses a text of `lineCount` lines, more than a program
// may have: "MESSAGE: The text has N lines, more than the 32767 a program may have; it has
// not been " and `notDone` ("checked", "optimized").
std::string TextTooLongMessage(int lineCount, std::string_view notDone);

// True while a run is active (currentLine -1 or more).
bool IsRunning(const RunState& run);

// The start press: blocks InMemo, resets the variables, loads the error names, takes the
// line count and logs the two start messages. Handles no program line.
void StartProgram(Workbench& bench);

// Ends an active run with the given reason text: the stop line, "MESSAGE: InMemo has been
// unblocked", idle, InMemo editable. Does nothing at all while idle.
void StopProgram(Workbench& bench, std::string_view reason);

// The Stop button: StopProgram with the user's-interruption reason.
void Stop(Workbench& bench);

}  // namespace korvane
