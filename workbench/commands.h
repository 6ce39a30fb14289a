// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "workbench/command_ids.h"
#include "workbench/outcome.h"

namespace korvane {

struct Workbench;

// The one door of every window: carries out `command` on `bench`, as choosing its menu item
// or pressing its button does, and says what it did. Execute is remembered for Step Back;
// every other command but Step Back first forgets the remembered presses, and a press is not
// undone over a text that changed since. `argument` is the path of a file command whose file
// the front end already knows (Recent Files, a file named on the command line): the chooser
// is then not opened; "" opens it. For Execute it is the answers of the press, each ended by
// LF ("3\n12\n"; "\n" is one empty answer), which its questions take in turn as if typed and
// confirmed, the input dialog opening only once they are used up; answers left over are
// dropped. Exit and About belong to the front end (they end the
// application or open the About box): for them the outcome says it was not carried out and
// only shows the state. Never fails: a fault of the program is a log line.
Outcome RunCommand(Workbench& bench, CommandId command, std::string_view argument = {});

// Execute pressed as RunCommand presses it, folded into `presses` (Run to End between two
// paints): an outcome without a press starts a new fold. The presses of a fold show as one
// command: the log lines and error lines of them all (the first press's first log line on),
// the Watch rows any of them wrote and, once FinishPresses has made it, the state after the
// latest press with its status line and marks, exactly as RunCommand gives for it. Only the
// latest press's status is made. Gives what this press did; never fails.
const PressOutcome& AddPress(Workbench& bench, Outcome& presses);

// Notes in `presses`, a fold of AddPress, the state and status after its latest press; once.
void FinishPresses(Workbench& bench, Outcome& presses);

// New Log: empties the log and writes nothing into the fresh one.
void NewLog(Workbench& bench);

// Where log line `logIndex` leads, as choosing it in the log leads: an error line to the line
// it names, or for one that names none to the line most likely at fault (programLine kNoLine
// when there is none: the status line then says kNoTargetStatus). nullopt for a line that is
// no error line, or no line of the log.
std::optional<ErrorLineWritten> ErrorLineAt(Workbench& bench, int logIndex);

// What the status line says when an error line leads to no program line.
inline constexpr std::string_view kNoTargetStatus = "This error names no line";

// What the status line says when a key that would edit the text is refused during a run.
inline constexpr std::string_view kEditRefusedStatus = "The program is running: press Stop to edit";

// What the status line says while the input dialog asks `prompt` ("Input variable <a> :")
// during a press: "Waiting for the value of <a> (line NN)".
std::string AskingStatus(const Workbench& bench, std::string_view prompt);

// The letter an input prompt names ("a" for "Input variable <a> :"); "" when it names none.
std::string_view AskedLetter(std::string_view prompt);

// The status line's text for the run `bench` holds now: "Idle", "Past the last line: press
// Stop", "Running: started, next NN" or "Running: line NN handled, next NN" (next "past the
// last line" when the next press handles no line).
std::string RunStatus(Workbench& bench);

// The run's state that RunStatus words, as its kind and lines.
RunStatusParts RunStatusOf(Workbench& bench);

}  // namespace korvane
