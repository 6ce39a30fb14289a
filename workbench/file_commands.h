// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace korvane {

struct Workbench;
class WindowOperations;

// The file chooser settings of the three commands that choose a file.
struct FileChooserSettings {
  std::string_view title;
  std::string_view filterDescription;
  std::string_view filterPattern;
  std::string_view extension;  // added when the chosen path has no "." anywhere; "" for none
};

inline constexpr FileChooserSettings kOpenTextChooser{"Open Korvane File", "Korvane File (*.kvn)",
                                                      "*.kvn", ""};
inline constexpr FileChooserSettings kSaveTextChooser{"Save Korvane File", "Korvane File (*.kvn)",
                                                      "*.kvn", ".kvn"};
inline constexpr FileChooserSettings kSaveLogChooser{"Save Korvane Log", "Korvane Log (*.kvj)",
                                                     "*.kvj", ".kvj"};

// What a file command came to: the chooser was cancelled, the whole file was read or written,
// or the command failed and logged its failure line. `path` is the file's path once chosen
// (the extension added when saving).
struct FileOutcome {
  enum class Kind { kCancelled, kDone, kFailed };
  Kind kind = Kind::kCancelled;
  std::string path;
};

// `path` with `extension` appended when `path` contains no "." anywhere, the folders
// included ("prog" gives "prog.kvn"; "prog.txt" and "my.dir/prog" stay as they are).
std::string WithDefaultExtension(std::string path, std::string_view extension);

// New Text: stops a run (reason NEW_FILE) and empties InMemo. Logs nothing else.
void NewText(Workbench& bench);

// Open Text: chooses a program file, reads it, stops a run (reason OPEN_FILE) and puts its text
// into InMemo, after "MESSAGE: File has been opened: PATH". A file that cannot be read, or
// would give more than 32767 lines, logs only "MESSAGE: File has not been opened: PATH
// (REASON)" and changes nothing else. Cancel changes nothing.
FileOutcome OpenText(Workbench& bench);
// Open Text of `path`, as if the chooser had given it.
FileOutcome OpenTextAt(Workbench& bench, const std::string& path);

// Save Text: chooses a path (or takes `path` when it is not empty, as if the chooser had given
// it; ".kvn" added by the extension rule; a path ending in "/" is refused, as a folder's name,
// with "... (it names a folder, not a file)") and writes every InMemo line
// in full, each followed by CR LF, through a temporary file that replaces the file there only
// once everything is written. Logs "MESSAGE: File has been saved: PATH" once the temporary file
// is open; a failure logs "MESSAGE: File has not been saved: PATH (REASON)" and leaves the file
// that was there intact. Never stops a run. Cancel changes nothing.
FileOutcome SaveText(Workbench& bench, const std::string& path = {});

// The bytes Save Text writes for the program `window` holds now: every InMemo line as a file
// line, each followed by CR LF. Never fails.
std::string ProgramFileBytes(const WindowOperations& window);

// Save Log: as Save Text, for the lines of OutputMemo (".kvj"), with "MESSAGE: Log has been
// saved: PATH" logged first so that it is the last line of the file; a failure logs "MESSAGE:
// Log has not been saved: PATH (REASON)".
FileOutcome SaveLog(Workbench& bench, const std::string& path = {});

}  // namespace korvane
