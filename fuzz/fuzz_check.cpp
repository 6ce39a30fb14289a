// Runs Syntax Check over an arbitrary program text. Properties: every log line is a stage
// message or an error line of the known form with a known name, the stages come in order,
// and the log ends with the verdict of the stage it stopped at.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "checker/syntax_check.h"
#include "language/diagnostics.h"
#include "workbench/headless_window.h"
#include "workbench/workbench.h"

namespace {

constexpr std::string_view kStageNames[] = {"First", "Second", "Third", "Fourth"};

bool IsErrorLine(std::string_view line) {
  // ERROR#NN: LINE#NN VARIABLE:x DESCRIPTION:NAME
  if (!line.starts_with("ERROR#")) return false;
  const std::size_t colon = line.find(": LINE#");
  if (colon == std::string_view::npos) return false;
  const int code = std::atoi(std::string(line.substr(6, colon - 6)).c_str());
  if (code < 1 || code > 26) return false;  // the checker raises codes 1 to 26 only
  const std::size_t variable = line.find(" VARIABLE:", colon);
  const std::size_t description = line.find(" DESCRIPTION:", colon);
  if (variable == std::string_view::npos || description == std::string_view::npos) return false;
  if (description - variable != 11) return false;  // one letter or '_'
  return line.substr(description + 13) == korvane::ErrorName(code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvane::HeadlessWindow window;
  window.SetProgramText(std::string_view(reinterpret_cast<const char*>(data), size));
  korvane::Workbench bench(window);
  const korvane::CheckVerdict verdict = korvane::SyntaxCheck(bench);

  const auto& log = window.LogLines();
  std::size_t at = 0;
  for (std::size_t stage = 0; stage < 4; ++stage) {
    const std::string name(kStageNames[stage]);
    if (at >= log.size() || log[at] != "MESSAGE: " + name + " stage of checking...") std::abort();
    ++at;
    while (at < log.size() && IsErrorLine(log[at])) ++at;
    if (at >= log.size()) std::abort();
    if (log[at] == "MESSAGE: " + name + " stage of checking - FAILURE") {
      if (at + 2 != log.size() || log[at + 1] != "MESSAGE: Checking has been stopped") std::abort();
      if (verdict.failedStage != static_cast<int>(stage) + 1) std::abort();
      return 0;
    }
    if (log[at] != "MESSAGE: " + name + " stage of checking - SUCCESS") std::abort();
    ++at;
  }
  if (at != log.size() || verdict.outcome != korvane::CheckVerdict::Outcome::kPassed) std::abort();
  return 0;
}
