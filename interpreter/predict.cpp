// SPDX-License-Identifier: MIT
#include "interpreter/predict.h"

#include <algorithm>

#include "interpreter/executor.h"
#include "interpreter/trace.h"
#include "language/letters.h"
#include "language/line_classifier.h"
#include "language/statement_kind.h"
#include "window/program_reader.h"
#include "window/workbench.h"

namespace korvane {
namespace {

// Digits of a 40-bit magnitude in base 4, at most.
constexpr std::size_t kBase4Digits = 20;

// The letters of `rest` as a set.
std::uint32_t LettersIn(std::string_view rest) {
  std::uint32_t letters = 0;
  for (const char c : rest) {
    if (IsLetter(c)) letters |= std::uint32_t{1} << LetterIndex(c);
  }
  return letters;
}

}  // namespace

// Works from the line's text before the press, so a letter counts even if its answer is refused
// later: "readln(a,b" gives bits 1 and 2, that is 6.
std::uint32_t LettersTheNextPressWrites(Workbench& bench) {
  const int next = NextLine(bench);
  if (next == kNoLine) return 0;
  ProgramLineReader reader;
  const std::string_view text = reader.Read(bench.window, next, bench.window.GetProgramLineCount());
  const StatementKind kind = ClassifyLine(text);
  if (kind == StatementKind::MST_VAR)
    return LettersIn(text.substr(std::min<std::size_t>(3, text.size())));
  if (kind == StatementKind::OST_RDLN) {
    // Six characters are passed over, as in ExecuteReadln; otherwise the letters of the word
    // "readln" would count as written.
    return LettersIn(text.substr(std::min<std::size_t>(6, text.size())));
  }
  if (IsAssignmentKind(kind) && !text.empty() && IsLetter(text.front())) {
    return std::uint32_t{1} << LetterIndex(text.front());
  }
  return 0;
}

std::optional<NumberBytes> PredictedValue(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  // Tested after the "-" is taken off, so a lone "-" is no value either. Twenty digits of two bits
  // each fill the 40-bit magnitude exactly, so a text that passes cannot overflow it.
  if (text.empty() || text.size() > kBase4Digits ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '3'; })) {
    return std::nullopt;
  }
  NumberBytes bytes = ParseQuaternary(text);
  if (negative) bytes[0] = kNegative;
  return bytes;
}

void Predict(Workbench& bench, char letter, std::string_view text) {
  if (!IsLetter(letter)) return;
  std::vector<Prediction>& pending = bench.trace.pending;
  // Removing first keeps at most one prediction per letter and lets an empty text simply take the
  // old one back. The text is stored as given, whether or not PredictedValue would accept it.
  std::erase_if(pending, [letter](const Prediction& p) { return p.letter == letter; });
  if (!text.empty()) pending.push_back({letter, std::string(text), false});
}

PredictionScore ScoreOfRun(const Workbench& bench) {
  PredictionScore score;
  // Only predictions already in a row count; those still pending are left out.
  for (const TraceRow& row : RunTraceRows(bench)) {
    for (const Prediction& prediction : row.predictions) {
      ++score.made;
      if (prediction.right) ++score.right;
    }
  }
  return score;
}

std::string ScoreText(const PredictionScore& score) {
  if (score.made == 0) return "";
  return std::to_string(score.right) + " of " + std::to_string(score.made) +
         (score.made == 1 ? " prediction right" : " predictions right");
}

}  // namespace korvane
