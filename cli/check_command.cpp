// SPDX-License-Identifier: MIT
#include "cli/check_command.h"

#include <ostream>

#include "checker/syntax_check.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/cli_common.h"
#include "window/workbench.h"
#include "workbench/system_files.h"

namespace korvane::cli {
namespace {

constexpr std::string_view kCheckVerdicts[] = {"passed", "failed", kUnreadableVerdict};
// The places of the verdicts of a checked file in kCheckVerdicts.
constexpr std::size_t kPassedAt = 0;
constexpr std::size_t kFailedAt = 1;

// Syntax Check on a loaded file; the log lines as they are made, or with --json one object.
FileOutcome CheckFile(HeadlessWindow& window, const std::string& path, bool json,
                      std::ostream& out) {
  if (!json) window.SetLogSink([&out](std::string_view line) { WriteLine(out, line); });
  SystemFiles files;
  Workbench bench(window, files);
  const CheckVerdict verdict = SyntaxCheck(bench);
  const bool passed = verdict.outcome == CheckVerdict::Outcome::kPassed;
  if (json) {
    JsonLineWriter writer(out);
    WriteFileFields(writer, path, "check");
    writer.Field("verdict", kCheckVerdicts[passed ? kPassedAt : kFailedAt]);
    // A refused text (too long to check) failed no stage; the loader refuses such files first.
    writer.Field("failedStage",
                 verdict.failedStage > 0 ? Json(verdict.failedStage) : Json(nullptr));
    WriteErrorsField(writer, window);
    WriteLogField(writer, window);
    writer.End();
  }
  return {passed ? kExitOk : kExitFailed, passed, passed ? kPassedAt : kFailedAt};
}

}  // namespace

int CheckCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
                 std::ostream& err) {
  const bool json = args.Has("json");
  if (args.operands.empty()) {
    ReportUsage(err, "check: no FILE given (try korvane-cli --help)");
    return kExitUsage;
  }
  if (!StandardInputNamedOnce("check", args.operands, std::nullopt, err)) return kExitUsage;
  BatchCommand command;
  command.name = "check";
  command.json = json;
  command.verdicts = kCheckVerdicts;
  // The same keys CheckFile writes after the verdict, so an unreadable file's object keeps the
  // shape of a checked one.
  command.unreadableFields = {
      {"failedStage", nullptr}, {"errors", Json::array()}, {"log", Json::array()}};
  command.runFile = [&](HeadlessWindow& window, const std::string& path) {
    return CheckFile(window, path, json, out);
  };
  return RunBatch(command, ExpandFileArguments(args.operands), in, out, err);
}

}  // namespace korvane::cli
