// SPDX-License-Identifier: MIT
#include "checker/syntax_check.h"

#include <array>
#include <deque>
#include <string>

#include "checker/check_stages.h"
#include "language/limits.h"
#include "window/error_report.h"

namespace korvane {
namespace {

// Runs the four check stages in table order over one reading of the program and turns the outcome
// into a verdict. The stages share one context: the frame positions stored by the first bound the
// loops of the later ones, so the order matters. A stage returns nothing; its errors go through
// ReportCheckError into the bench's diagnostics, whose errorSeen is examined once the stage has
// run to its end. One failing stage can therefore report several errors, but no later stage
// starts.
struct Stage {
  const char* start;
  const char* success;
  const char* failure;
  void (*run)(CheckContext&);
};

constexpr std::array<Stage, 4> kStages = {{
    {"MESSAGE: First stage of checking...", "MESSAGE: First stage of checking - SUCCESS",
     "MESSAGE: First stage of checking - FAILURE", CheckFrame},
    {"MESSAGE: Second stage of checking...", "MESSAGE: Second stage of checking - SUCCESS",
     "MESSAGE: Second stage of checking - FAILURE", CheckIfBlocks},
    {"MESSAGE: Third stage of checking...", "MESSAGE: Third stage of checking - SUCCESS",
     "MESSAGE: Third stage of checking - FAILURE", CheckLineForms},
    {"MESSAGE: Fourth stage of checking...", "MESSAGE: Fourth stage of checking - SUCCESS",
     "MESSAGE: Fourth stage of checking - FAILURE", CheckSemicolonsAndVariables},
}};

}  // namespace

void ReportCheckError(CheckContext& context, ErrorCode code, std::string_view variable, int line) {
  ReportError(context.bench, context.bench.diagnostics, code, variable, line);
}

CheckVerdict SyntaxCheck(Workbench& bench) {
  WindowOperations& window = bench.window;
  const int lineCount = window.GetProgramLineCount();
  // The limit also keeps each line index within the int16_t fields of CheckState: 32767 lines give
  // 32766 as the highest index.
  if (lineCount > kMaxProgramLines) {
    window.AppendLog(TextTooLongMessage(lineCount, "checked"));
    return {CheckVerdict::Outcome::kRefused, 0};
  }
  std::deque<std::string> kept;
  const std::vector<LineView> lines = ReadWholeProgramViews(window, kept);
  // The context refers to `lines` without copying it, so the vector has to outlive all the stages.
  CheckContext context{bench, lines, CheckState{}};

  LoadErrorNames(bench.diagnostics);
  ResetDiagnostics(bench.diagnostics);
  for (std::size_t stage = 0; stage < kStages.size(); ++stage) {
    window.AppendLog(kStages[stage].start);
    // Only the diagnostics are reset between stages; context.state carries over, and the third
    // stage starts from the block fields the second one left.
    if (stage > 0) ResetDiagnostics(bench.diagnostics);
    kStages[stage].run(context);
    if (bench.diagnostics.errorSeen != 0) {
      window.AppendLog(kStages[stage].failure);
      window.AppendLog("MESSAGE: Checking has been stopped");
      return {CheckVerdict::Outcome::kFailed, static_cast<int>(stage) + 1};
    }
    window.AppendLog(kStages[stage].success);
  }
  return {CheckVerdict::Outcome::kPassed, 0};
}

}  // namespace korvane
