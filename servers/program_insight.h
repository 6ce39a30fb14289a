// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/diagnostics.h"
#include "language/statement_kind.h"
#include "window/headless_window.h"

namespace korvane::servers {

// One error line of a Syntax Check, placed on a line of the text.
struct ProgramError {
  ErrorLineFields fields;
  std::string text;   // the error line as the check wrote it
  int line = 0;       // the line the error names, or else the line most likely at fault
  bool named = true;  // false when the error line names no line
};

// What a Syntax Check of a text said: its error lines in order, the stage it stopped at (0
// when it passed) and, for a text too long to check, the message that refuses it.
struct ProgramCheck {
  std::vector<ProgramError> errors;
  int failedStage = 0;
  std::string refusal;
};

// An editor's text as the workbench holds it, for the questions an editor asks about it:
// the lines are the program's 8-bit lines, each read as every pass reads it.
class ProgramText {
 public:
  explicit ProgramText(const std::vector<std::string>& lines);

  int LineCount() const { return window_.GetProgramLineCount(); }
  // Line `index` as the editor holds it; empty outside the text.
  std::string_view Line(int index) const;
  // The kind of line `index` as every pass reads it (UNKNOWN_STRING outside the text).
  StatementKind KindOf(int index) const;
  // Line `index` normalised as every pass reads it; empty outside the text.
  std::string NormalizedLine(int index) const;

  // Runs Syntax Check on the text (its log goes nowhere else); never fails.
  ProgramCheck Check();

 private:
  HeadlessWindow window_;
};

// What an editor shows on pointing at byte `column` of line `line`, in Markdown: on a
// constant its decimal value; on a letter where it is declared and every line that writes
// it; on a line an error marks, each error's explanation with its corrected form. nullopt
// when there is nothing to say.
std::optional<std::string> HoverText(const ProgramText& text, const ProgramCheck& check, int line,
                                     std::size_t column);

// A change of one line: bytes `start` to `end` of line `line` replaced by `replacement`.
struct LineEdit {
  int line = 0;
  std::size_t start = 0;
  std::size_t end = 0;
  std::string replacement;
  std::string title;  // what the change does, as the editor offers it
};

// The corrected form of `error` as one change, where the explanation leaves no doubt: the
// missing ';' added, a ';' after a keyword removed, an undeclared letter added to the var
// line, an unused letter removed from it. nullopt for every other error, and where the
// change would leave a var line the language does not know.
std::optional<LineEdit> QuickFix(const ProgramText& text, const ProgramError& error);

// The declared letters of the var line (line 0): the byte column of each letter's first
// mention, in the order of the line.
std::vector<std::pair<char, std::size_t>> DeclaredLetters(const ProgramText& text);

}  // namespace korvane::servers
