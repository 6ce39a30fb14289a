// SPDX-License-Identifier: MIT
#include "interpreter/readln.h"

#include <cstdint>
#include <string>

#include "interpreter/executor.h"
#include "interpreter/statements.h"
#include "language/letters.h"
#include "language/line_classifier.h"
#include "language/text_helpers.h"
#include "window/workbench.h"

namespace korvane {
namespace {

// A numeral the user typed: what the operand rule accepts, less the single letter (which the
// rule lets through as a variable name, but which is no value; only pasting can give one).
bool IsNumeralAnswer(std::string_view answer) {
  return IsValidOperand(answer) && !IsLetter(answer.front());
}

// Asks for the value of a letter: the next of the answers the command was given, as if typed
// and confirmed, or else the window's input dialog.
bool Ask(Workbench& bench, std::string_view prompt, std::string& answer) {
  std::string_view& given = bench.givenAnswers;
  if (given.empty()) return bench.window.ShowVarInputDialog(prompt, answer);
  const std::size_t end = given.find('\n');
  answer.assign(given.substr(0, end));
  given.remove_prefix(end == std::string_view::npos ? given.size() : end + 1);
  return true;
}

}  // namespace

void ExecuteReadln(Workbench& bench, std::string_view text, PressRecord* record) {
  const std::string_view rest = text.substr(std::min<std::size_t>(6, text.size()));
  std::string answer;  // held from one letter to the next within this line
  for (const char letter : rest) {
    if (!IsLetter(letter)) continue;
    // The prompt and the message are built in the scratch text, whose room is kept.
    std::string& scratch = bench.workText;
    scratch.assign("Input variable <");
    scratch.push_back(letter);
    scratch.append("> :");
    const bool confirmed = Ask(bench, scratch, answer);
    const std::uint32_t bit = std::uint32_t{1} << LetterIndex(letter);
    if (record != nullptr && !confirmed) record->dismissed |= bit;
    if (IsNumeralAnswer(answer)) {
      SetVariable(bench.variables, letter, ParseQuaternary(answer), 0, 0);
      scratch.assign("MESSAGE: Variable <");
      scratch.push_back(letter);
      scratch.append("> has been inputed");
      bench.window.AppendLog(scratch);
    } else {
      if (record != nullptr) record->refused |= bit;
      ReportRunError(bench, ErrorCode::WRONG_INPUT, letter);
    }
  }
}

}  // namespace korvane
