// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grading/grading.h"
#include "grading/json_output.h"

namespace korvane {

// The table on standard output: a header row, one row per submission (its path, its score
// with two decimals, the names of its failed cases; a check failure names its stage and first
// error line, an unreadable file its reason), then for each failed case that ran a line
// naming it and one indented line per reason it failed and for its first difference. Bytes
// of paths and names unchanged.
void WriteGradeTable(std::ostream& out, const std::vector<SubmissionResult>& results);

// The JSON object of one submission: "format", "path", "command" ("grade"), "verdict" (its
// GradeVerdictName), "score" (null when unreadable), "stage" ("unreadable", "check" or "run"),
// "reason", "failedStage", "firstError", and "cases", each with "name", "passed", "expected",
// "got", "problems" and "firstDifference".
Json GradeJson(const SubmissionResult& result);

// A first difference as {"variable", "line" (null when the submission made no such
// assignment), "got", "expected"}, each value {"base4", "decimal"} or null; null for none.
Json FirstDifferenceJson(const std::optional<FirstDifference>& difference);

// What a report file is written from: every submission in the order graded, and the names
// of the cases in the cases file's order.
struct GradedSubmissions {
  std::vector<SubmissionResult> results;
  std::vector<std::string> caseNames;
};

// How the report writers write what they could write in more than one way.
struct ReportSettings {
  bool csvRaw = false;  // CSV cells exactly as the names and paths are, without the guards
};

// The JUnit XML report: one testsuite per submission, one testcase per case, a failure with
// a message and details for each failed case (an error for a file that cannot be read).
// Text is 8-bit: each byte becomes the character of the same code point, but a control
// character that XML cannot hold becomes U+FFFD.
std::string JUnitReport(const GradedSubmissions& submissions, const ReportSettings& settings);

// The CSV report (RFC 4180, CR LF line ends, UTF-8 as for JSON): a header row "path",
// "score" and one column per case, then one row per submission with its score and 1 or 0 for
// each case; an unreadable file has empty score and case cells.
std::string CsvReport(const GradedSubmissions& submissions, const ReportSettings& settings);

// A report file format: its name (the option that asks for it, without "--") and its writer,
// which builds the whole file and cannot fail.
struct ReportFormat {
  std::string_view name;
  std::string (*write)(const GradedSubmissions& submissions, const ReportSettings& settings);
};

// Every report file format, in the order a command writes them.
std::span<const ReportFormat> ReportFormats();

// The score as the shortest decimal text that reads back as the same number ("0.5").
std::string ScoreText(double score);

}  // namespace korvane
