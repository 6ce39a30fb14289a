#include "optimizer/optimize.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "interpreter/run_state.h"
#include "language/diagnostics.h"
#include "language/line_classifier.h"
#include "language/text_helpers.h"
#include "optimizer/analysis.h"
#include "workbench/workbench.h"

namespace korvane {
namespace {

// What makes two recorded lines compute the same value: operands, operator and stamp. The
// views point into the table's slots, which do not move during the merge pass.
struct ExpressionKey {
  std::string_view left;
  std::string_view operatorText;
  std::string_view right;
  std::int16_t stamp;

  bool operator==(const ExpressionKey&) const = default;
};

struct ExpressionKeyHash {
  std::size_t operator()(const ExpressionKey& key) const {
    const std::hash<std::string_view> text;
    std::size_t h = text(key.left);
    h = h * 31U + text(key.operatorText);
    h = h * 31U + text(key.right);
    return h * 31U + std::hash<std::int16_t>()(key.stamp);
  }
};

// The highest free letter, taken (no longer free); 0 when every letter is declared or taken.
char TakeSpareLetter(ExpressionTable& table) {
  for (std::size_t k = 26; k >= 1; --k) {
    if (table.letterFree[k] == 1) {
      table.letterFree[k] = 0;
      return static_cast<char>(k + 0x60);
    }
  }
  return 0;
}

// Writes one OPTIMIZATION_ERROR line per failed pair through the command's own diagnostics,
// at most kMaxShownOptimizationErrors of them, and then one line counting the rest.
void ReportFailedMerges(Workbench& bench, DiagnosticState& diagnostics, std::int64_t failed) {
  const std::int64_t shown = std::min(failed, kMaxShownOptimizationErrors);
  for (std::int64_t n = 0; n < shown; ++n) {
    RaiseError(diagnostics, 1, ErrorCode::OPTIMIZATION_ERROR, "", -1);
    bench.window.AppendLog(FormatErrorLine(diagnostics, bench.workText));
    ClearError(diagnostics);
  }
  if (failed > shown) {
    bench.window.AppendLog("MESSAGE: " + std::to_string(failed - shown) +
                           " more OPTIMIZATION_ERROR lines are not shown");
  }
}

}  // namespace

std::int64_t MergePass(ExpressionTable& table, int lineCount) {
  const std::size_t count =
      std::min(table.lines.size(), static_cast<std::size_t>(std::max(lineCount, 0)));
  // The groups in the order of their first lines; line 0 never belongs to one.
  std::unordered_map<ExpressionKey, std::size_t, ExpressionKeyHash> groupOf;
  std::vector<std::vector<std::size_t>> groups;
  groupOf.reserve(count);
  for (std::size_t i = 1; i < count; ++i) {
    const ExpressionSlot& slot = table.lines[i];
    if (slot.recorded != 1) continue;
    const ExpressionKey key{slot.leftOperand, slot.operatorText, slot.rightOperand, slot.stamp};
    const auto [it, added] = groupOf.try_emplace(key, groups.size());
    if (added) groups.emplace_back();
    groups[it->second].push_back(i);
  }

  std::int64_t failedPairs = 0;
  for (const std::vector<std::size_t>& group : groups) {
    if (group.size() < 2) continue;
    const char spare = TakeSpareLetter(table);
    if (spare == 0) {
      const auto m = static_cast<std::int64_t>(group.size());
      failedPairs += m * (m - 1) / 2;
      continue;
    }
    for (const std::size_t line : group) table.lines[line].tempLetter = spare;
  }
  return failedPairs;
}

std::string RebuiltDeclaration(const ExpressionTable& table) {
  std::string declaration = "var ";
  for (std::size_t k = 1; k <= 26; ++k) {
    if (table.letterFree[k] != 0) continue;
    if (declaration.size() > 4) declaration += ',';
    declaration += static_cast<char>(k + 0x60);
  }
  return declaration + ";";
}

std::string RewritePass(const std::vector<ProgramLine>& lines, const ExpressionTable& table) {
  std::string text;
  std::size_t length = 0;
  for (const ProgramLine& line : lines) length += line.text.size() + 1;
  text.reserve(length);  // the computing lines, if any, may grow it once more
  std::array<bool, 27> emitted{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ExpressionSlot* slot = i < table.lines.size() ? &table.lines[i] : nullptr;
    if (i == 0) {
      text += RebuiltDeclaration(table);
    } else if (slot != nullptr && slot->tempLetter != 0) {
      const char spare = slot->tempLetter;
      if (!emitted[LetterIndex(spare)]) {
        text += CharToText(spare) + ":=" + slot->leftOperand + slot->operatorText +
                slot->rightOperand + ";\n";
        emitted[LetterIndex(spare)] = true;
      }
      text += CharToText(slot->target) + ":=" + CharToText(spare) + ";";
    } else {
      text += lines[i].text;
    }
    text += '\n';
  }
  return text;
}

bool Optimize(Workbench& bench) {
  WindowOperations& window = bench.window;
  const int lineCount = window.GetProgramLineCount();
  if (lineCount > kMaxProgramLines) {
    window.AppendLog(TextTooLongMessage(lineCount, "optimized"));
    return false;
  }
  StopProgram(bench, kReasonOptimization);

  ExpressionTable table;
  ResetExpressionTable(table, lineCount);
  DiagnosticState diagnostics;
  LoadErrorNames(diagnostics);
  ResetDiagnostics(diagnostics);

  const std::vector<ProgramLine> lines = ReadWholeProgram(window);
  AnalysisPass(lines, table);
  ReportFailedMerges(bench, diagnostics, MergePass(table, lineCount));

  bench.workText = RewritePass(lines, table);
  if (!bench.workText.empty()) bench.workText.pop_back();
  window.SetProgramText(bench.workText);
  window.AppendLog("MESSAGE: Program has been optimized");
  return true;
}

}  // namespace korvane
