// SPDX-License-Identifier: MIT
#include "servers/program_insight.h"

#include "checker/syntax_check.h"
#include "language/error_explanations.h"
#include "language/letters.h"
#include "language/line_classifier.h"
#include "language/line_colours.h"
#include "language/quaternary_number.h"
#include "language/text_helpers.h"
#include "window/display_text.h"
#include "window/program_reader.h"
#include "window/workbench.h"
#include "workbench/system_files.h"

namespace korvane::servers {
namespace {

// The characters of "readln" before its list of letters.
constexpr std::size_t kReadlnWord = 6;
// Searches for a letter start past this word, because its own v, a and r would otherwise count as
// declarations: in "var b" a search for a from byte 3 finds nothing.
constexpr std::string_view kVarWord = "var";

// The stretch of line `line` that holds byte `column`, with its role; nullopt on a byte
// that has none (a blank, a comma).
std::optional<RoleSpan> SpanAt(std::string_view line, std::size_t column) {
  std::vector<RoleSpan> spans;
  ColourLine(line, spans);
  for (const RoleSpan& span : spans) {
    // The end is exclusive: a stretch with start 3 and length 2 holds columns 3 and 4. A column
    // past the end of the line matches no stretch.
    if (column >= span.start && column < span.start + span.length) return span;
  }
  return std::nullopt;
}

// The lines where the editor and the log meet: "line 3 (LINE#02)".
std::string LineName(int index) {
  return "line " + std::to_string(index + 1) + " (LINE#" + LineNumberText(index) + ")";
}

std::string JoinLineNames(const std::vector<int>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Only the last join is " and ", so three lines read "x, y and z". An empty list gives an
    // empty text, which is why LetterHover tests for that first.
    if (i > 0) text += i + 1 == lines.size() ? " and " : ", ";
    text += LineName(lines[i]);
  }
  return text;
}

// The single letter that is the whole stretch `[start, start + length)` of a coloured line,
// as a letter standing alone.
std::string LetterHover(const ProgramText& text, char letter) {
  std::vector<int> declared;
  std::vector<int> written;
  // One hover scans the whole program. The kind of a line decides whether it can declare the
  // letter or write it, so a line that only reads the letter lands in neither list.
  for (int i = 0; i < text.LineCount(); ++i) {
    const StatementKind kind = text.KindOf(i);
    const std::string line = text.NormalizedLine(i);
    if (kind == StatementKind::MST_VAR) {
      if (line.find(letter, kVarWord.size()) != std::string::npos) declared.push_back(i);
    } else if (IsAssignmentKind(kind)) {
      // The target of an assignment is its first character, before ":=".
      if (!line.empty() && line.front() == letter) written.push_back(i);
    } else if (kind == StatementKind::OST_RDLN) {
      // The search skips the word itself, or every readln line would seem to write r, e, a, d, l
      // and n.
      if (line.find(letter, kReadlnWord) != std::string::npos) written.push_back(i);
    }
  }
  std::string hover = "**" + std::string(1, letter) + "**: ";
  hover += declared.empty() ? "not declared" : "declared on " + JoinLineNames(declared);
  hover += written.empty() ? "; no line writes it" : "; written on " + JoinLineNames(written);
  return hover + ".";
}

std::string ConstantHover(std::string_view digits) {
  if (!IsValidOperand(digits)) {
    return "`" + std::string(digits) +
           "`: not a constant the language takes (1 to 20 base-4 "
           "digits, or 24 whose first four are all 0 or all 3).";
  }
  // Parsing comes after the operand test, so only accepted widths reach it. The decimal is worked
  // out from the formatted value, not from the digits as typed.
  const std::string shown = FormatQuaternary(ParseQuaternary(digits));
  return "`" + std::string(digits) + "` (base 4) = **" +
         WatchValueInDecimal(shown).value_or(shown) + "** (decimal)";
}

std::string ErrorHover(const ProgramError& error) {
  std::string hover = "`" + error.text + "`";
  if (!error.named) hover += " (the error names no line; this is the likely one)";
  // A code without an explanation gives a null pointer, and the hover is then just the error line.
  if (const ErrorExplanation* explanation = ExplainError(error.fields.code)) {
    hover += "\n\n" + std::string(explanation->explanation);
    hover += "\n\nWrong:\n```\n" + std::string(explanation->wrongLines) + "\n```\n";
    hover += "Corrected:\n```\n" + std::string(explanation->correctedLines) + "\n```";
  }
  return hover;
}

// Where line `text` ends once its trailing blanks are left out.
std::size_t EndWithoutBlanks(std::string_view text) {
  // Only spaces are left out, a tab is not. "a:=1  " has 6 bytes and gives 4; a line of spaces
  // gives 0, so callers must test for 0 before they look at the byte in front.
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return end;
}

// Where the letters of the var line `line` begin: just after its word "var".
std::optional<std::size_t> AfterVarWord(std::string_view line) {
  // The offset counts in the raw line, leading blanks included, so it can be used for an edit
  // directly: "  var a" gives 5.
  const std::size_t at = line.find(kVarWord);
  if (at == std::string_view::npos) return std::nullopt;
  return at + kVarWord.size();
}

// True when `line` is a var line as the classifier reads it.
bool IsVarLine(std::string_view line) {
  return ClassifyLine(NormalizeLine(line)) == StatementKind::MST_VAR;
}

std::optional<LineEdit> AddSemicolon(const ProgramText& text, int line) {
  const std::string_view raw = text.Line(line);
  // A line at the limit has no room for one more character. Its trailing blanks count too, since
  // the edit leaves them in place.
  if (raw.size() >= kMaxProgramLineRead) return std::nullopt;
  const std::size_t end = EndWithoutBlanks(raw);
  // Equal start and end make this a pure insertion: in "a:=b  " the ';' goes in at byte 4, before
  // the blanks.
  return LineEdit{line, end, end, ";", "Add the missing ';'"};
}

std::optional<LineEdit> RemoveSemicolon(const ProgramText& text, int line) {
  const std::string_view raw = text.Line(line);
  const std::size_t end = EndWithoutBlanks(raw);
  // The text is looked at again instead of relying on the error, so the edit can only ever take
  // out a ';'.
  if (end == 0 || raw[end - 1] != ';') return std::nullopt;
  return LineEdit{line, end - 1, end, "", "Remove the ';' after the keyword"};
}

std::optional<LineEdit> DeclareLetter(const ProgramText& text, char letter) {
  const std::string_view raw = text.Line(0);
  const std::optional<std::size_t> letters = AfterVarWord(raw);
  if (!letters) return std::nullopt;
  std::size_t end = EndWithoutBlanks(raw);
  // Stepping back over the ';' puts the new letter inside the list: for "var a,b;" end goes from 8
  // to 7, and ",c" there gives "var a,b,c;".
  if (end > 0 && raw[end - 1] == ';') --end;
  bool anyLetter = false;
  for (std::size_t i = *letters; i < end; ++i) anyLetter = anyLetter || IsLetter(raw[i]);
  LineEdit edit{0, end, end, (anyLetter ? "," : " ") + std::string(1, letter),
                "Declare " + std::string(1, letter) + " on the var line"};
  // The blank before the ';' already parts the word from the letter. In "var ;" end is 4 and byte
  // 3 is a blank, so " c" becomes "c" and the line "var c;".
  if (!anyLetter && end > 0 && raw[end - 1] == ' ') edit.replacement.erase(0, 1);
  std::string changed(raw);
  changed.replace(edit.start, edit.end - edit.start, edit.replacement);
  // The edit is tried on a copy first. "var a,;" would become "var a,,c;", which the classifier
  // does not know, so no fix is offered.
  if (!IsVarLine(changed)) return std::nullopt;
  return edit;
}

std::optional<LineEdit> RemoveLetter(const ProgramText& text, char letter) {
  const std::string_view raw = text.Line(0);
  const std::optional<std::size_t> letters = AfterVarWord(raw);
  if (!letters) return std::nullopt;
  const std::size_t at = raw.find(letter, *letters);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t start = at;
  std::size_t end = at + 1;
  // The comma that parts it from the next letter goes with it, or else the one before it.
  std::size_t after = end;
  while (after < raw.size() && raw[after] == ' ') ++after;
  // A letter with a comma after it takes that comma along: removing a from "var a,b;" erases bytes
  // 4 and 5 and leaves "var b;".
  if (after < raw.size() && raw[after] == ',') {
    end = after + 1;
  } else {
    std::size_t before = start;
    while (before > *letters && raw[before - 1] == ' ') --before;
    // The last letter takes the comma before it: removing b from "var a,b;" moves start from 6 to
    // 5 and leaves "var a;".
    if (before > *letters && raw[before - 1] == ',') start = before - 1;
  }
  std::string changed(raw);
  changed.erase(start, end - start);
  // Removing the only letter works while a ';' remains, since "var ;" is still a var line; "var a"
  // would shrink to the bare word, which is not, so it gets no fix.
  if (!IsVarLine(changed)) return std::nullopt;
  return LineEdit{0, start, end, "",
                  "Remove the unused " + std::string(1, letter) + " from the var line"};
}

}  // namespace

ProgramText::ProgramText(const std::vector<std::string>& lines) {
  std::string joined;
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  joined.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The break goes between lines and not after the last one, so no empty line is added at the
    // end.
    if (i > 0) joined.push_back('\n');
    joined.append(lines[i]);
  }
  window_.SetProgramText(joined);
}

std::string_view ProgramText::Line(int index) const {
  if (index < 0 || index >= LineCount()) return {};
  return window_.ProgramLines()[static_cast<std::size_t>(index)];
}

StatementKind ProgramText::KindOf(int index) const {
  if (index < 0 || index >= LineCount()) return StatementKind::UNKNOWN_STRING;
  return ClassifyLine(NormalizedLine(index));
}

std::string ProgramText::NormalizedLine(int index) const {
  std::string buffer;
  std::string storage;
  // The view may rest on the two local buffers, so it is copied before they go away.
  return std::string(ReadNormalizedLine(window_, index, LineCount(), buffer, storage));
}

ProgramCheck ProgramText::Check() {
  ProgramCheck check;
  std::string firstLine;
  // The error lines are read as they are written; the stage messages are not kept.
  window_.SetLogSink([&check, &firstLine](std::string_view line) {
    if (firstLine.empty()) firstLine = line;
    // Log lines that do not parse as error lines are left out. The line number 0 and the named
    // flag set here are provisional until the loop after the check settles them.
    if (std::optional<ErrorLineFields> fields = ParseErrorLine(line)) {
      check.errors.push_back({std::move(*fields), std::string(line), 0, true});
    }
  });
  SystemFiles files;
  Workbench bench(window_, files);
  const CheckVerdict verdict = SyntaxCheck(bench);
  // The sink holds references to two locals of this method, so it must be gone before any return.
  window_.SetLogSink(nullptr);
  // A refused text keeps failedStage at 0, the value of a pass, so a caller has to look at
  // `refusal` as well. The message is the first line the check logged.
  if (verdict.outcome == CheckVerdict::Outcome::kRefused) {
    check.refusal = firstLine;
    check.errors.clear();
    return check;
  }
  check.failedStage = verdict.failedStage;
  for (ProgramError& error : check.errors) {
    if (error.fields.line >= 0) {
      error.line = error.fields.line;
    } else {
      // A negative line number means the error names none. The likely line is then worked out from
      // the error code and the kinds of the lines, with the first line as the last resort.
      error.named = false;
      error.line = LikelyFaultLine(error.fields.code, LineCount(), [this](int i) {
                     return KindOf(i);
                   }).value_or(0);
    }
  }
  return check;
}

std::optional<std::string> HoverText(const ProgramText& text, const ProgramCheck& check, int line,
                                     std::size_t column) {
  std::vector<std::string> parts;
  const std::string_view raw = text.Line(line);
  if (const std::optional<RoleSpan> span = SpanAt(raw, column)) {
    const std::string_view stretch = raw.substr(span->start, span->length);
    if (span->role == TextRole::kConstant) {
      // A stretch of digits may run on past the constant; the hover is for the whole run.
      parts.push_back(ConstantHover(stretch));
    } else if (span->role == TextRole::kVariable) {
      parts.push_back(LetterHover(text, raw[column]));
    }
  }
  for (const ProgramError& error : check.errors) {
    // Errors belong to the whole line, so they show at any column, even on a blank where no
    // stretch was found.
    if (error.line == line) parts.push_back(ErrorHover(error));
  }
  if (parts.empty()) return std::nullopt;
  std::string hover;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The empty line before the rule matters: in Markdown, dashes right under a text turn that
    // text into a heading.
    if (i > 0) hover += "\n\n---\n\n";
    hover += parts[i];
  }
  return hover;
}

std::optional<LineEdit> QuickFix(const ProgramText& text, const ProgramError& error) {
  const std::string& variable = error.fields.variable;
  const bool oneLetter = variable.size() == 1 && IsLetter(variable.front());
  switch (static_cast<ErrorCode>(error.fields.code)) {
    case ErrorCode::SEMICOLON_EXPECTED:
      return error.named ? AddSemicolon(text, error.line) : std::nullopt;
    case ErrorCode::SEMICOLON_AFTER_REGWORD:
      return error.named ? RemoveSemicolon(text, error.line) : std::nullopt;
    case ErrorCode::UNDECLARED_VARIABLE:
      return oneLetter ? DeclareLetter(text, variable.front()) : std::nullopt;
    case ErrorCode::UNREFERENCED_VARIABLE:
      return oneLetter ? RemoveLetter(text, variable.front()) : std::nullopt;
    default:
      return std::nullopt;
  }
}

std::vector<std::pair<char, std::size_t>> DeclaredLetters(const ProgramText& text) {
  std::vector<std::pair<char, std::size_t>> letters;
  if (text.KindOf(0) != StatementKind::MST_VAR) return letters;
  const std::string_view raw = text.Line(0);
  std::vector<RoleSpan> spans;
  // The raw line is coloured, not the normalised one, so the columns match what the editor holds.
  ColourLine(raw, spans);
  LetterTable<bool> seen{};
  for (const RoleSpan& span : spans) {
    if (span.role != TextRole::kVariable) continue;
    // Neighbouring lone letters never touch (a comma parts them), so each stretch is one.
    const char letter = raw[span.start];
    // Only the first mention counts: "var a,b,a;" gives a at 4 and b at 6.
    if (seen[LetterIndex(letter)]) continue;
    seen[LetterIndex(letter)] = true;
    letters.emplace_back(letter, span.start);
  }
  return letters;
}

}  // namespace korvane::servers
