// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include <algorithm>
#include <ostream>

#include "cli/cli.h"
#include "cli/cli_common.h"
#include "workbench/program_file.h"

namespace korvane::cli {

Json SummaryJson(std::string_view command, std::span<const std::string_view> verdictNames,
                 const std::vector<std::size_t>& verdicts) {
  Json object;
  object["format"] = kJsonFormat;
  object["summary"] = true;
  object["command"] = command;
  object["files"] = verdicts.size();
  Json counts = Json::object();
  for (std::size_t i = 0; i < verdictNames.size(); ++i) {
    // A verdict is an index into `verdictNames`: with three names, verdicts 0, 2, 0 give the
    // counts 2, 0 and 1.
    counts[std::string(verdictNames[i])] = std::count(verdicts.begin(), verdicts.end(), i);
  }
  object["verdicts"] = std::move(counts);
  return object;
}

int RunBatch(const BatchCommand& command, const FileList& list, std::istream& in, std::ostream& out,
             std::ostream& err) {
  // A named folder counts as several even when it holds a single file, so the output's shape does
  // not depend on the folder's contents.
  const bool several = list.files.size() > 1 || list.anyFolder;
  const bool headers = command.headers && !command.json && several;
  // Relies on "unreadable" being the last verdict; `verdicts` must therefore not be empty.
  const std::size_t unreadable = command.verdicts.size() - 1;
  int status = kExitOk;
  BatchTally tally;
  std::vector<std::size_t> verdicts;
  for (const ListedFile& file : list.files) {
    // Output that cannot be written ends the batch: the rest would be lost as well.
    if (!out) break;
    ++tally.files;
    if (headers) WriteLine(out, "== " + ShownPath(file.path));
    // A new window for each file keeps one program's text and log from carrying over to the next.
    HeadlessWindow window;
    window.RecordInputOpenings(false);
    std::string reason = file.listingError;
    if (!reason.empty()) {
      ReportUsage(err, ShownPath(file.path) + ": " + reason);
    } else if (LoadProgram(window, file.path, in, err, &reason)) {
      const FileOutcome outcome = command.runFile(window, file.path);
      outcome.passed ? ++tally.passed : ++tally.failed;
      verdicts.push_back(outcome.verdict);
      status = MoreSevereStatus(status, outcome.status);
      // Tested after each file that ran, since a lost log overrides the file's own status and ends
      // the batch. The early return skips the summary record, `finish` and the summary line.
      const bool kept = LogWasKept(window, err);
      if (!kept) status = kExitUsage;
      if (outcome.stopCommand || !kept) {
        out.flush();
        return status;
      }
      continue;
    }
    ++tally.unreadable;
    verdicts.push_back(unreadable);
    status = MoreSevereStatus(status, kExitUsage);
    // The callback comes first, even with --json, so a command that has one must write its own
    // record of the file.
    if (command.unreadableFile) {
      command.unreadableFile(file.path, reason);
    } else if (command.json) {
      Json object = FileJson(file.path, command.name);
      object["verdict"] = command.verdicts[unreadable];
      object["reason"] = Latin1ToUtf8(reason);
      // Copied last, so a field here with the same key as one set above replaces it.
      for (const auto& [key, value] : command.unreadableFields.items()) object[key] = value;
      WriteJsonLine(out, object);
    }
  }
  if (command.json && out) {
    WriteJsonLine(out, SummaryJson(command.name, command.verdicts, verdicts));
  }
  // Flushing first lets a write that fails only now show in the state of `out`, which is tested
  // before `finish` and the summary line.
  out.flush();
  if (command.finish && out) status = MoreSevereStatus(status, command.finish());
  if (several && out) WriteSummary(err, tally);
  return status;
}

}  // namespace korvane::cli
