#include "cli/check_command.h"

#include <ostream>

#include "checker/syntax_check.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/cli_common.h"
#include "workbench/workbench.h"

namespace korvane::cli {
namespace {

// Syntax Check on a loaded file; the log lines as they are made, or with --json one object.
FileOutcome CheckFile(HeadlessWindow& window, const std::string& path, bool json,
                      std::ostream& out) {
  if (!json) window.SetLogSink([&out](std::string_view line) { WriteLine(out, line); });
  Workbench bench(window);
  const CheckVerdict verdict = SyntaxCheck(bench);
  const bool passed = verdict.outcome == CheckVerdict::Outcome::kPassed;
  if (json) {
    JsonLineWriter writer(out);
    WriteFileFields(writer, path, "check");
    writer.Field("verdict", passed ? "passed" : "failed");
    // A refused text (too long to check) failed no stage; the loader refuses such files first.
    writer.Field("failedStage",
                 verdict.failedStage > 0 ? Json(verdict.failedStage) : Json(nullptr));
    WriteErrorsField(writer, window);
    WriteLogField(writer, window);
    writer.End();
  }
  return {passed ? kExitOk : kExitFailed, passed};
}

}  // namespace

int CheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool json = false;
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    if (arg == "--json") {
      json = true;
    } else if (arg.starts_with("--")) {
      ReportUsage(err, "check: unknown option '" + arg + "' (try korvane-cli --help)");
      return kExitUsage;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    ReportUsage(err, "check: no FILE given (try korvane-cli --help)");
    return kExitUsage;
  }
  BatchCommand command;
  command.name = "check";
  command.json = json;
  command.unreadableFields = {
      {"failedStage", nullptr}, {"errors", Json::array()}, {"log", Json::array()}};
  command.runFile = [&](HeadlessWindow& window, const std::string& path) {
    return CheckFile(window, path, json, out);
  };
  return RunBatch(command, ExpandFileArguments(files), out, err);
}

}  // namespace korvane::cli
