// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include <algorithm>
#include <ostream>

#include "cli/cli.h"
#include "cli/cli_common.h"
#include "workbench/program_file.h"

namespace korvane::cli {

// Applies one command to a list of files and builds the JSON records common to such commands.
// RunBatch loads each file into a window of its own, passes it to the command's runFile and folds
// the outcome into a tally, a list of verdicts and the most severe status. Files that cannot be
// listed or loaded skip runFile and get the unreadable verdict. The list of verdicts feeds
// SummaryJson at the end, while the tally feeds the summary line on the error stream.
Json FileJson(const std::string& path, std::string_view command) {
  Json object;
  object["format"] = kJsonFormat;
  object["path"] = Latin1ToUtf8(path);
  object["command"] = command;
  return object;
}

void WriteFileFields(JsonLineWriter& writer, const std::string& path, std::string_view command) {
  writer.Field("format", kJsonFormat);
  writer.Field("path", Latin1ToUtf8(path));
  writer.Field("command", command);
}

Json SummaryJson(std::string_view command, std::span<const std::string_view> verdictNames,
                 const std::vector<std::string_view>& verdicts) {
  Json object;
  object["format"] = kJsonFormat;
  object["summary"] = true;
  object["command"] = command;
  object["files"] = verdicts.size();
  Json counts = Json::object();
  for (const std::string_view name : verdictNames) {
    // A name that no file got is still written, with 0. With three files of which one is
    // unreadable, "files" is 3 and "unreadable" is 1.
    counts[std::string(name)] = std::count(verdicts.begin(), verdicts.end(), name);
  }
  object["verdicts"] = std::move(counts);
  return object;
}

int RunBatch(const BatchCommand& command, const FileList& list, std::istream& in, std::ostream& out,
             std::ostream& err) {
  // A folder gets headers even when it yields a single file, since the user did not name that
  // file.
  const bool headers =
      command.headers && !command.json && (list.files.size() > 1 || list.anyFolder);
  int status = kExitOk;
  BatchTally tally;
  std::vector<std::string_view> verdicts;
  for (const ListedFile& file : list.files) {
    // Output that cannot be written ends the batch: the rest would be lost as well.
    if (!out) break;
    ++tally.files;
    if (headers) WriteLine(out, "== " + ShownPath(file.path));
    HeadlessWindow window;
    window.RecordInputOpenings(false);
    std::string reason = file.listingError;
    if (!reason.empty()) {
      ReportUsage(err, ShownPath(file.path) + ": " + reason);
    } else if (LoadProgram(window, file.path, in, err, &reason)) {
      const FileOutcome outcome = command.runFile(window, file.path);
      outcome.passed ? ++tally.passed : ++tally.failed;
      // Only a view is stored, so the text of a verdict must outlive the window and the outcome,
      // up to the summary.
      verdicts.push_back(outcome.verdict);
      status = MoreSevereStatus(status, outcome.status);
      const bool kept = LogWasKept(window, err);
      if (!kept) status = kExitUsage;
      // Returns after this file's output, so neither the JSON summary nor the summary line is
      // written.
      if (outcome.stopCommand || !kept) {
        out.flush();
        return status;
      }
      continue;
    }
    // Reached only by files that failed to list or load; loaded ones have left through the
    // `continue` above.
    ++tally.unreadable;
    verdicts.push_back(kUnreadableVerdict);
    status = MoreSevereStatus(status, kExitUsage);
    if (command.json) {
      Json object = FileJson(file.path, command.name);
      object["verdict"] = kUnreadableVerdict;
      object["reason"] = Latin1ToUtf8(reason);
      for (const auto& [key, value] : command.unreadableFields.items()) object[key] = value;
      WriteJsonLine(out, object);
    }
  }
  if (command.json && out) {
    WriteJsonLine(out, SummaryJson(command.name, command.verdicts, verdicts));
  }
  out.flush();
  // `out` is tested again after the flush, because a failure to write buffered output may show
  // only then.
  if ((list.files.size() > 1 || list.anyFolder) && out) WriteSummary(err, tally);
  return status;
}

}  // namespace korvane::cli
