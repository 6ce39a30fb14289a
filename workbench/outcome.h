// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/step_back.h"
#include "language/quaternary_number.h"
#include "language/statement_kind.h"
#include "window/run_state.h"
#include "workbench/command_ids.h"
#include "workbench/file_commands.h"

namespace korvane {

// One letter an Execute press wrote, with the value it held before the press and the one it
// holds after (a letter written with the value it had counts too).
struct LetterWrite {
  char letter = 0;
  bool declaredBefore = false;  // false: the press declared it, `before` is no value shown
  NumberBytes before{};
  NumberBytes after{};
};

// One error line a command wrote and the program line it leads to: the line it names, or for
// one that names none the line most likely at fault (`likely` true); kNoLine when it leads
// to no line.
struct ErrorLineWritten {
  int logLine = 0;
  int code = 0;
  int programLine = kNoLine;
  bool likely = false;
  std::string text;              // the log line
  std::string_view explanation;  // what its code means, in plain words; "" for no code
};

// The run's state as the status line names it, for a front end that words it in its own
// language: the kind, the line the last press handled and the line the next press handles
// (kNoLine: past the last line).
enum class RunStatusKind { kIdle, kPastTheLastLine, kStarted, kHandled };
struct RunStatusParts {
  RunStatusKind kind = RunStatusKind::kIdle;
  int handledLine = kNoLine;
  int nextLine = kNoLine;
};

// What one Execute press did: the line it handled (kNoLine for none: the start press, a
// press past the last line) with its kind, the line the next press will handle (kNoLine
// while idle or past the text), the letters it wrote and the log lines it wrote, from
// firstLogLine up to but not including logLineEnd.
struct PressOutcome {
  int handledLine = kNoLine;
  StatementKind kind = StatementKind::UNKNOWN_STRING;
  int nextLine = kNoLine;
  bool started = false;  // the press found the run idle: it started one (or was refused one)
  std::vector<LetterWrite> letters;
  int firstLogLine = 0;
  int logLineEnd = 0;
};

// One Watch row as the grid shows it now: the texts of its two cells and, for a row that
// shows a value, that value in decimal ("" otherwise).
struct WatchRowShown {
  int row = 0;
  std::string name;
  std::string value;
  std::string decimal;
};

// How a window's error marks in the program change after a command.
enum class ErrorMarks {
  kKept,          // as they are
  kAddToRun,      // `errors` join the marks of the run
  kReplaceRun,    // the run's marks become `errors` (a new run)
  kTrimRun,       // the run's marks of the log lines from logLineEnd on go (a Step Back)
  kReplaceCheck,  // the check's marks become `errors` (Syntax Check)
};

// The record of what one command did, for a window to show: no window works any of it out
// again. Fields that do not apply to the command keep their empty values.
struct Outcome {
  CommandId command = CommandId::kExecute;
  // False for Exit and About, which belong to the front end, and an id of no command: the
  // core did nothing.
  bool carriedOut = false;
  std::optional<PressOutcome> press;        // Execute
  std::optional<StepBackOutcome> stepBack;  // Step Back
  std::optional<FileOutcome> file;          // Open Text, Save Text, Save Log
  // The run after the command.
  RunState run;
  bool running = false;
  bool pastTheLastLine = false;  // running, its line at or beyond the end of the text
  int runLine = kNoLine;         // the line to show as the run's line: the latest press's
  int nextLine = kNoLine;        // the line the next press will handle
  // The log: the lines this command wrote are firstLogLine up to logLineEnd; logCut is true
  // when lines were removed (New Log, Step Back, a shortened log), so the log is shown anew.
  int firstLogLine = 0;
  int logLineEnd = 0;
  bool logCut = false;
  // The error lines this command wrote and what becomes of the window's marks.
  std::vector<ErrorLineWritten> errors;
  ErrorMarks marks = ErrorMarks::kKept;
  // The Watch: the rows whose cells the command wrote; after Execute and Step Back the
  // letters to mark as changed (bit k for letter k: those the shown press made new or gave
  // another value) and the rows that show them; nullopt leaves the marks as they are.
  std::vector<WatchRowShown> watchRows;
  std::optional<std::uint32_t> watchMarks;
  std::vector<int> markedRows;
  // The status line's text; the same with the changed values ("a = 5, b = -1") for a screen
  // reader to announce, or "" when the text says it all.
  std::string status;
  std::string spokenStatus;
  // The values the press or Step Back changed, as spokenStatus names them ("a = 5, b = -1");
  // "" for none.
  std::string changedValues;
  // What `status` says when it names the run's state; nullopt when it says `reason`.
  std::optional<RunStatusParts> runStatus;
  // Why the command did nothing, as the status line says it; "" when it did something.
  std::string reason;
};

}  // namespace korvane
