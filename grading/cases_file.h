// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grading/file_words.h"
#include "grading/run_presses.h"
#include "language/quaternary_number.h"

namespace korvane {

// The expected final value of one variable in a case. Written in decimal it is compared by
// value (a negative zero equals 0); written as the Watch shows it, the Watch must show
// exactly that text.
struct ExpectedValue {
  char letter = 0;
  NumberBytes bytes{};
  bool exactCell = false;  // written as a Watch value cell
};

// One case of a cases file: its name, the answers for the input dialogs in order, the
// expected values and the expected verdict (nullopt: not written, "ended" unless a reference
// says otherwise). `line` is where its "case" line stands.
struct GradeCase {
  std::string name;
  int line = 0;
  std::vector<std::string> answers;
  std::vector<ExpectedValue> values;
  std::optional<RunVerdict> verdict;
  long long points = 1;  // what the case is worth (a task's "points N")
  bool hidden = false;   // a task's case the learner never sees
};

// The keywords of a cases file's lines.
inline constexpr std::string_view kCaseWord = "case";
inline constexpr std::string_view kAnswerWord = "answer";
inline constexpr std::string_view kVerdictWord = "verdict";

// The rest of `line` after the keyword `word` and one blank, or the empty text when the line
// is the keyword alone; nullopt when the line does not begin with the keyword as a word.
std::optional<std::string_view> AfterKeyword(std::string_view line, std::string_view word);

// The value as a case writes it, read back by ParseExpectedValue as the same: a Watch cell
// for an exact cell, else decimal.
std::string ExpectedValueText(const ExpectedValue& value);

// A value as a case writes it: decimal digits with an optional '-' (magnitude below 2^40),
// or six groups of four base-4 digits each followed by '.', the first group 0000 or 3333.
// nullopt, with the reason in `whyNot`, for anything else.
std::optional<ExpectedValue> ParseExpectedValue(std::string_view text, std::string& whyNot);

// The most a cases file may hold: the bytes of its lines, each counted with one line end, and
// its cases. A file beyond either is malformed at the line that goes past, so that an endless
// source stops.
inline constexpr long long kMaxCasesFileBytes = 64LL * 1024 * 1024;
inline constexpr std::size_t kMaxCases = 1'000'000;

// What reading a cases file gave: the cases, or an error. `error` is "PATH:LINE: what is
// wrong" for a malformed file (a line of more than 1 MiB, a file beyond the limits included)
// and "cases file PATH: reason" for one that cannot be read; PATH as ShownPath shows it, and
// every control byte of the line's text that the error quotes as \xHH. `words` is the same
// error as a phrase, for a front end that words it in its own language.
struct CasesFileRead {
  bool ok = false;
  std::vector<GradeCase> cases;
  std::string error;
  Phrase words;
};

// The lines of a file built on the cases file (a task file) that a cases file does not know.
class CasesLineExtension {
 public:
  virtual ~CasesLineExtension() = default;
  enum class Taken { kNotMine, kTaken, kWrong };
  // Takes line `number`, `raw` as read and `line` without its outer blanks, standing in the
  // case `current` (null before the first case); kWrong with `error` what is wrong.
  virtual Taken Take(std::string_view raw, std::string_view line, int number, GradeCase* current,
                     Phrase& error) = 0;
  // What is wrong with a line that no reader takes.
  virtual Phrase UnknownLine(std::string_view line) const = 0;
  // Whether the file may hold no case, after its last line.
  virtual bool MayHoldNoCase() const = 0;
  // FileWord::kTaskFile: what the file is called where it cannot be read.
  virtual FileWord FileKind() const = 0;
};

// Reads the cases file at `path`, line by line, stopping at the first fault. Lines are taken
// without their LF and a CR before it.
//   # ...           a comment (also blank lines), anywhere
//   case NAME       begins a case; NAME is the rest of the line, unique in the file
//   answer TEXT     the next answer of the case, TEXT exactly as written ("answer" alone
//                   is the empty answer)
//   LETTER = VALUE  the expected final value of a variable, once per letter and case
//   verdict NAME    the expected verdict: ended, ended-with-errors, stopped-past-end or
//                   press-limit; once per case
// Every line other than a comment belongs to the case above it. A file with no case is
// malformed too.
// The file "-" is read from `in`.
// With `extension`, its lines are read too, before the lines of a case.
CasesFileRead ReadCasesFile(const std::string& path, std::istream& in,
                            CasesLineExtension* extension = nullptr);

// The same from the file's lines; `path` only names the file in errors.
CasesFileRead ParseCasesLines(const std::vector<std::string>& lines, const std::string& path,
                              CasesLineExtension* extension = nullptr);

}  // namespace korvane
