// Runs Optimize over an arbitrary program text. Properties: the log is at most 1000
// OPTIMIZATION_ERROR lines, then the count of the rest only when 1000 were shown, then
// "MESSAGE: Program has been optimized"; the new line 0 is a declaration of sorted letters;
// every line is in normalised form; the text grows by at most one line per letter.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "language/line_classifier.h"
#include "optimizer/optimize.h"
#include "workbench/headless_window.h"
#include "workbench/workbench.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvane::HeadlessWindow window;
  window.SetProgramText(std::string_view(reinterpret_cast<const char*>(data), size));
  const int before = window.GetProgramLineCount();
  korvane::Workbench bench(window);
  if (!korvane::Optimize(bench)) std::abort();

  const auto& log = window.LogLines();
  std::size_t errors = 0;
  while (errors < log.size() &&
         log[errors] == "ERROR#30: LINE#__ VARIABLE:_ DESCRIPTION:OPTIMIZATION_ERROR") {
    ++errors;
  }
  if (errors > 1000 || log.empty() || log.back() != "MESSAGE: Program has been optimized") {
    std::abort();
  }
  if (log.size() == errors + 2) {
    const std::string& count = log[errors];
    if (errors != 1000 || !count.starts_with("MESSAGE: ") ||
        !count.ends_with(" more OPTIMIZATION_ERROR lines are not shown")) {
      std::abort();
    }
  } else if (log.size() != errors + 1) {
    std::abort();
  }

  const auto& lines = window.ProgramLines();
  const int after = static_cast<int>(lines.size());
  if (after < before || after > before + 26) std::abort();
  if (korvane::ClassifyLine(lines[0]) != korvane::StatementKind::MST_VAR) std::abort();
  for (std::size_t at = 6; at + 1 < lines[0].size(); at += 2) {
    if (lines[0][at] <= lines[0][at - 2]) std::abort();  // strictly ascending letters
  }
  for (const std::string& line : lines) {
    // A normalised line comes back unchanged (the break keeps one- and two-character lines).
    if (korvane::NormalizeLine(line + "\r\n") != line) std::abort();
  }
  return 0;
}
