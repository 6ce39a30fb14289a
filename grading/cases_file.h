// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
};

// A value as a case writes it: decimal digits with an optional '-' (magnitude below 2^40),
// or six groups of four base-4 digits each followed by '.', the first group 0000 or 3333.
// nullopt, with the reason in `whyNot`, for anything else.
std::optional<ExpectedValue> ParseExpectedValue(std::string_view text, std::string& whyNot);

// What reading a cases file gave: the cases, or an error. `error` is "PATH:LINE: what is
// wrong" for a malformed file (a line of more than 1 MiB included) and "cases file PATH:
// reason" for one that cannot be read; PATH as ShownPath shows it.
struct CasesFileRead {
  bool ok = false;
  std::vector<GradeCase> cases;
  std::string error;
};

// Reads the cases file at `path`. Lines are taken without their LF and a CR before it.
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
CasesFileRead ReadCasesFile(const std::string& path, std::istream& in);

// The same from the file's lines; `path` only names the file in errors.
CasesFileRead ParseCasesLines(const std::vector<std::string>& lines, const std::string& path);

}  // namespace korvane
