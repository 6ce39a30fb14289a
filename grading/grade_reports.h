// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grading/grading.h"
#include "grading/json_output.h"
#include "window/spilling_log.h"

namespace korvane {

// The table on standard output, written as the submissions are graded: a header row, one
// row per submission (its path, its score with two decimals, the names of its failed cases;
// a check failure names its stage and first error line, an unreadable file its reason), then
// for each failed case that ran a line naming it and one indented line per reason it failed
// and for its first difference. Bytes of paths and names unchanged. The rows go out at once;
// the lines of the failed cases wait in a SpillingLog (a temporary file once they are many),
// so that no submission is kept.
class GradeTable {
 public:
  // Writes the header row; `paths` are every submission to come, which set the width of the
  // file column.
  GradeTable(std::ostream& out, const std::vector<std::string>& paths);

  // Writes the row of `result` and keeps the lines of its failed cases.
  void Add(const SubmissionResult& result);

  // Writes the lines of the failed cases. False, with the errno value in `error`, when some
  // of them could not be kept.
  bool Finish(int& error);

 private:
  std::ostream& out_;
  std::size_t fileWidth_ = 0;
  SpillingLog details_;
};

// The JSON object of one submission: "format", "path", "command" ("grade"), "verdict" (its
// GradeVerdictName), "score" (null when unreadable), "stage" ("unreadable", "check" or "run"),
// "reason", "failedStage", "firstError", and "cases", each with "name", "passed", "expected",
// "got", "problems" and "firstDifference". With `withPoints` (a task's grading) also the
// submission's "points" and "maxPoints" after "score", and each case's "points" after "name".
Json GradeJson(const SubmissionResult& result, bool withPoints = false);

// A first difference as {"variable", "line" (null when the submission made no such
// assignment), "got", "expected"}, each value {"base4", "decimal"} or null; null for none.
Json FirstDifferenceJson(const std::optional<FirstDifference>& difference);

// How the report writers write what they could write in more than one way.
struct ReportSettings {
  bool csvRaw = false;  // CSV cells exactly as the names and paths are, without the guards
};

// What every report file is written against: the names of the cases in the cases file's
// order, the name of the machine that grades (for JUnit), and the settings.
struct ReportContext {
  std::vector<std::string> caseNames;
  std::string hostname;
  ReportSettings settings;
  bool withPoints = false;  // the cases carry points of their own (a task's grading)
};

// A report file format, written as the submissions are graded so that none is kept: its name
// (the option that asks for it, without "--"), the text before the first submission, the text
// of one submission (`index`: its place among the graded ones, from 0), and the text after the
// last of `count` submissions. None of them can fail.
struct ReportFormat {
  std::string_view name;
  std::string (*head)(const ReportContext& context);
  std::string (*submission)(const ReportContext& context, const SubmissionResult& result,
                            std::size_t index);
  std::string (*tail)(const ReportContext& context, std::size_t count);
};

// The JUnit XML report, valid against both Ant's JUnit.xsd and the Jenkins schema: in
// "testsuites", one "testsuite" per submission (its path as name and package, its place as
// id, the time its grading began as timestamp, the machine as hostname, tests, failures,
// errors, its time in seconds, a "score" property (with points also "points" and
// "maxPoints"), then "system-out" and "system-err",
// empty), one "testcase" per case (the path as classname, the time of its run), with a
// "failure" holding a message and details for each failed case, or an "error" for a file that
// cannot be read. Text is 8-bit: each byte becomes the character of the same code point, but
// a control character that XML cannot hold becomes U+FFFD.
std::string JUnitHead(const ReportContext& context);
std::string JUnitSuite(const ReportContext& context, const SubmissionResult& result,
                       std::size_t index);
std::string JUnitTail(const ReportContext& context, std::size_t count);

// The CSV report (RFC 4180, CR LF line ends, UTF-8 as for JSON): a header row "path",
// "score" (with points also "points" and "maxPoints") and one column per case, then one row per
// submission with its score and 1 or 0 for each case; an unreadable file has empty score and case
// cells. Nothing follows the rows. Unless `context.settings.csvRaw`, a control byte of a path or
// name is written \xHH and a cell beginning with =, +, - or @ gets a ' before it.
std::string CsvHead(const ReportContext& context);
std::string CsvRow(const ReportContext& context, const SubmissionResult& result, std::size_t index);
std::string CsvTail(const ReportContext& context, std::size_t count);

// Every report file format, in the order a command writes them.
std::span<const ReportFormat> ReportFormats();

// 8-bit text as UTF-8 that XML 1.0 can hold: each byte the character of its code point, the
// control characters other than TAB, LF and CR replaced by U+FFFD.
std::string XmlText(std::string_view bytes);

// "the program fails Syntax Check at stage 3: ERROR#16: ...".
std::string CheckFailure(const SubmissionResult& result);

// The score as the shortest decimal text that reads back as the same number ("0.5").
std::string ScoreText(double score);

}  // namespace korvane
