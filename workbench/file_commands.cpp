// SPDX-License-Identifier: MIT
#include "workbench/file_commands.h"

#include <functional>
#include <memory>
#include <optional>

#include "interpreter/run_state.h"
#include "window/workbench.h"
#include "workbench/program_file.h"

namespace korvane {
namespace {

// Why a chosen path that ends in "/" is not saved: whatever is there, it is a folder's name.
constexpr std::string_view kNamesAFolder = "it names a folder, not a file";

std::optional<std::string> Choose(Workbench& bench, const FileChooserSettings& settings) {
  return bench.window.ChooseFile(settings.title, settings.filterDescription,
                                 settings.filterPattern);
}

// A line as it is written to a file: everything from its first CR on, then everything from its
// first LF on, dropped.
std::string_view FileLine(std::string_view line) {
  line = line.substr(0, line.find('\r'));
  return line.substr(0, line.find('\n'));
}

// Chooses a path with `settings`, or takes `given` unless it is empty (its extension added by
// the rule), and writes the lines that
// `lineCount` and `lineAt` give (the count read again before every line) to it, each followed
// by CR LF; cancel writes and logs nothing. `what` is "File" or "Log", the subject of the
// messages: "WHAT has been saved: PATH" once the file is open for writing, "WHAT has not been
// saved: PATH (REASON)" on any failure.
FileOutcome SaveLines(Workbench& bench, const FileChooserSettings& settings, std::string_view what,
                      const std::string& given, const std::function<int()>& lineCount,
                      const std::function<std::string(int)>& lineAt) {
  const std::optional<std::string> chosen =
      given.empty() ? Choose(bench, settings) : std::optional<std::string>(given);
  if (!chosen) return {};
  const std::string subject = "MESSAGE: " + std::string(what);
  if (chosen->ends_with('/')) {
    // No extension makes a file of it ("d1/" is not saved as the hidden "d1/.kvn").
    bench.window.AppendLog(subject + " has not been saved: " + ShownPath(*chosen) + " (" +
                           std::string(kNamesAFolder) + ")");
    return {FileOutcome::Kind::kFailed, *chosen};
  }
  const std::string path = WithDefaultExtension(*chosen, settings.extension);
  const std::string shown = ShownPath(path);
  const std::unique_ptr<FileWriter> writer = bench.files.NewWriter();
  FileWriter& file = *writer;
  if (!file.Open(path)) {
    bench.window.AppendLog(subject + " has not been saved: " + shown + " (" + file.Reason() + ")");
    return {FileOutcome::Kind::kFailed, path};
  }
  bench.window.AppendLog(subject + " has been saved: " + shown);
  for (int i = 0; i < lineCount(); ++i) {
    const std::string line = lineAt(i);
    if (!file.Write(FileLine(line)) || !file.Write("\r\n")) break;
  }
  switch (file.Commit()) {
    case FileWriter::Outcome::kReplaced:
      break;
    case FileWriter::Outcome::kReplacedFolderNotSynced:
      bench.window.AppendLog(subject + " has been saved, but its folder has not been synced: " +
                             shown + " (" + file.Reason() + ")");
      break;
    case FileWriter::Outcome::kFailed:
      bench.window.AppendLog(subject + " has not been saved: " + shown + " (" + file.Reason() +
                             ")");
      return {FileOutcome::Kind::kFailed, path};
  }
  return {FileOutcome::Kind::kDone, path};
}

}  // namespace

std::string WithDefaultExtension(std::string path, std::string_view extension) {
  if (path.find('.') == std::string::npos) path += extension;
  return path;
}

void NewText(Workbench& bench) {
  StopProgram(bench, kReasonNewFile);
  bench.window.SetProgramText("");
}

FileOutcome OpenText(Workbench& bench) {
  const std::optional<std::string> path = Choose(bench, kOpenTextChooser);
  if (!path) return {};
  return OpenTextAt(bench, *path);
}

FileOutcome OpenTextAt(Workbench& bench, const std::string& path) {
  ProgramFileRead read = bench.files.ReadProgram(path);
  if (!read.ok) {
    // Nothing was opened: no "has been opened" line, no stop, the editor as it was.
    bench.window.AppendLog("MESSAGE: File has not been opened: " + ShownPath(path) + " (" +
                           read.reason + ")");
    return {FileOutcome::Kind::kFailed, path};
  }
  bench.workText = path;
  bench.window.AppendLog("MESSAGE: File has been opened: " + ShownPath(bench.workText));
  StopProgram(bench, kReasonOpenFile);
  bench.window.SetProgramText(read.text);
  return {FileOutcome::Kind::kDone, path};
}

FileOutcome SaveText(Workbench& bench, const std::string& path) {
  WindowOperations& window = bench.window;
  return SaveLines(
      bench, kSaveTextChooser, "File", path, [&window] { return window.GetProgramLineCount(); },
      [&window](int i) {
        std::string buffer;
        return std::string(window.GetProgramLineView(i, buffer));
      });
}

std::string ProgramFileBytes(const WindowOperations& window) {
  std::string bytes;
  std::string buffer;
  for (int i = 0; i < window.GetProgramLineCount(); ++i) {
    bytes.append(FileLine(window.GetProgramLineView(i, buffer)));
    bytes.append("\r\n");
  }
  return bytes;
}

FileOutcome SaveLog(Workbench& bench, const std::string& path) {
  WindowOperations& window = bench.window;
  return SaveLines(
      bench, kSaveLogChooser, "Log", path, [&window] { return window.GetLogLineCount(); },
      [&window](int i) { return window.GetLogLine(i); });
}

}  // namespace korvane
