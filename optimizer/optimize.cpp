// SPDX-License-Identifier: MIT
#include "optimizer/optimize.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "interpreter/run_state.h"
#include "language/diagnostics.h"
#include "language/letters.h"
#include "language/limits.h"
#include "language/line_classifier.h"
#include "language/text_helpers.h"
#include "optimizer/analysis.h"
#include "window/error_report.h"
#include "window/workbench.h"

namespace korvane {
namespace {

// What makes two recorded lines compute the same value: operands, operator and stamp.
bool SameExpression(const ExpressionSlot& a, const ExpressionSlot& b) {
  return a.stamp == b.stamp && a.leftOperand == b.leftOperand && a.rightOperand == b.rightOperand &&
         a.operatorText == b.operatorText;
}

// A hash of the texts and the stamp that SameExpression compares (FNV-1a over their bytes,
// each text closed by a byte no operand holds so that "ab"+"c" and "a"+"bc" differ).
std::uint64_t ExpressionHash(const ExpressionSlot& slot) {
  std::uint64_t h = 14695981039346656037ULL;
  const auto mix = [&h](std::string_view text) {
    for (const char c : text) {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ULL;
    }
    h ^= 0xFFU;
    h *= 1099511628211ULL;
  };
  mix(slot.leftOperand);
  mix(slot.operatorText);
  mix(slot.rightOperand);
  h ^= static_cast<std::uint16_t>(slot.stamp);
  h *= 1099511628211ULL;
  return h ^ (h >> 29);
}

// The highest free letter, taken (no longer free); 0 when every letter is declared or taken.
char TakeSpareLetter(ExpressionTable& table) {
  for (std::size_t k = kLetterCount; k >= 1; --k) {
    if (table.letterFree[k] == 1) {
      table.letterFree[k] = 0;
      return LetterAt(k);
    }
  }
  return 0;
}

// Writes one OPTIMIZATION_ERROR line per failed pair through the command's own diagnostics,
// at most kMaxShownOptimizationErrors of them, and then one line counting the rest.
void ReportFailedMerges(Workbench& bench, DiagnosticState& diagnostics, std::int64_t failed) {
  const std::int64_t shown = std::min(failed, kMaxShownOptimizationErrors);
  for (std::int64_t n = 0; n < shown; ++n) {
    ReportError(bench, diagnostics, ErrorCode::OPTIMIZATION_ERROR, "", kNoLine);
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
  // The groups are numbered in the order of their first lines; line 0 never belongs to one.
  // An open-addressing table of group numbers, at most half full, finds a line's group by
  // its expression; each group keeps its first line, to compare with, and its size.
  constexpr std::uint32_t kEmpty = 0xFFFFFFFFU;
  std::size_t capacity = 16;
  while (capacity < 2 * count) capacity *= 2;
  std::vector<std::uint32_t> buckets(capacity, kEmpty);
  std::vector<std::uint32_t> groupOfLine(count, kEmpty);
  std::vector<std::size_t> groupFirst;
  std::vector<std::size_t> groupSize;
  for (std::size_t i = 1; i < count; ++i) {
    const ExpressionSlot& slot = table.lines[i];
    if (slot.recorded != 1) continue;
    std::size_t at = static_cast<std::size_t>(ExpressionHash(slot)) & (capacity - 1);
    while (buckets[at] != kEmpty && !SameExpression(table.lines[groupFirst[buckets[at]]], slot)) {
      at = (at + 1) & (capacity - 1);
    }
    if (buckets[at] == kEmpty) {
      buckets[at] = static_cast<std::uint32_t>(groupFirst.size());
      groupFirst.push_back(i);
      groupSize.push_back(0);
    }
    groupOfLine[i] = buckets[at];
    ++groupSize[buckets[at]];
  }

  std::int64_t failedPairs = 0;
  std::vector<char> groupSpare(groupFirst.size(), 0);
  for (std::size_t g = 0; g < groupFirst.size(); ++g) {
    if (groupSize[g] < 2) continue;
    groupSpare[g] = TakeSpareLetter(table);
    if (groupSpare[g] == 0) {
      const auto m = static_cast<std::int64_t>(groupSize[g]);
      failedPairs += m * (m - 1) / 2;
    }
  }
  for (std::size_t i = 1; i < count; ++i) {
    if (groupOfLine[i] != kEmpty && groupSpare[groupOfLine[i]] != 0) {
      table.lines[i].tempLetter = groupSpare[groupOfLine[i]];
    }
  }
  return failedPairs;
}

std::string RebuiltDeclaration(const ExpressionTable& table) {
  std::string declaration = "var ";
  for (std::size_t k = 1; k <= kLetterCount; ++k) {
    if (table.letterFree[k] != 0) continue;
    if (declaration.size() > 4) declaration += ',';
    declaration += LetterAt(k);
  }
  return declaration + ";";
}

std::string RewritePass(const std::vector<LineView>& lines, const ExpressionTable& table) {
  std::string text;
  std::size_t length = 0;
  for (const LineView& line : lines) length += line.text.size() + 1;
  text.reserve(length);  // the computing lines, if any, may grow it once more
  LetterTable<bool> emitted{};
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

  std::deque<std::string> storage;  // the lines the window does not hold normalised
  const std::vector<LineView> lines = ReadWholeProgramViews(window, storage);
  AnalysisPass(lines, table);
  ReportFailedMerges(bench, diagnostics, MergePass(table, lineCount));

  bench.workText = RewritePass(lines, table);
  // Every line of the new text ends in LF: a text longer than a program may be is not put in
  // the editor, where it could be neither run, checked, optimized nor opened again once saved.
  const auto newLineCount = std::count(bench.workText.begin(), bench.workText.end(), '\n');
  if (newLineCount > kMaxProgramLines) {
    window.AppendLog("MESSAGE: The optimized text would have " + std::to_string(newLineCount) +
                     " lines, more than the " + std::to_string(kMaxProgramLines) +
                     " a program may have; it has not been optimized");
    return false;
  }
  if (!bench.workText.empty()) bench.workText.pop_back();
  window.SetProgramText(bench.workText);
  window.AppendLog("MESSAGE: Program has been optimized");
  return true;
}

}  // namespace korvane
