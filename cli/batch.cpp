#include "cli/batch.h"

#include <algorithm>
#include <ostream>

#include "cli/cli.h"
#include "cli/cli_common.h"

namespace korvane::cli {

Json FileJson(const std::string& path, std::string_view command) {
  Json object;
  object["format"] = kJsonFormat;
  object["path"] = Latin1ToUtf8(path);
  object["command"] = command;
  return object;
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
    counts[std::string(name)] = std::count(verdicts.begin(), verdicts.end(), name);
  }
  object["verdicts"] = std::move(counts);
  return object;
}

int RunBatch(const BatchCommand& command, const FileList& list, std::istream& in, std::ostream& out,
             std::ostream& err) {
  const bool headers =
      command.headers && !command.json && (list.files.size() > 1 || list.anyFolder);
  int status = kExitOk;
  BatchTally tally;
  std::vector<std::string_view> verdicts;
  for (const ListedFile& file : list.files) {
    ++tally.files;
    if (headers) {
      out << "== ";
      WriteLine(out, file.path);
    }
    HeadlessWindow window;
    std::string reason = file.listingError;
    if (!reason.empty()) {
      ReportUsage(err, file.path + ": " + reason);
    } else if (LoadProgram(window, file.path, in, err, &reason)) {
      const FileOutcome outcome = command.runFile(window, file.path);
      outcome.passed ? ++tally.passed : ++tally.failed;
      verdicts.push_back(outcome.verdict);
      status = MoreSevereStatus(status, outcome.status);
      continue;
    }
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
  if (command.json) WriteJsonLine(out, SummaryJson(command.name, command.verdicts, verdicts));
  out.flush();
  if (list.files.size() > 1 || list.anyFolder) WriteSummary(err, tally);
  return status;
}

}  // namespace korvane::cli
