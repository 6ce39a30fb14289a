// SPDX-License-Identifier: MIT
#include "grading/coderunner_report.h"

#include "grading/grade_reports.h"

namespace korvane {
namespace {

// `text` with the characters HTML gives a meaning escaped.
std::string HtmlText(std::string_view text) {
  std::string html;
  for (const char c : text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

// "m = 13": a checked letter and its value, or that it was not declared.
std::string ValueLine(char letter, const std::optional<NumberBytes>& bytes) {
  return std::string(1, letter) + " = " + (bytes ? DescribeValue(*bytes) : "not declared");
}

// The Expected cell of a case: its verdict, then each checked value.
std::string ExpectedCell(const CaseResult& graded) {
  std::string cell = std::string(RunVerdictName(graded.expectedVerdict));
  for (const CheckedValue& value : graded.values) {
    cell += "\n" + ValueLine(value.expected.letter, value.expected.bytes);
  }
  return cell;
}

// The Got cell of a case that ran: its verdict, each checked value, and its first difference.
std::string GotCell(const CaseResult& graded) {
  std::string cell = std::string(RunVerdictName(graded.gotVerdict));
  for (const CheckedValue& value : graded.values) {
    cell += "\n" + ValueLine(value.expected.letter, value.got);
  }
  if (graded.firstDifference) {
    cell += "\nfirst difference: " + DescribeDifference(*graded.firstDifference);
  }
  return cell;
}

Json Row(bool passed, const std::string& name, const std::string& expected,
         const std::string& got) {
  return Json::array(
      {passed, Latin1ToUtf8(name), Latin1ToUtf8(expected), Latin1ToUtf8(got), false});
}

}  // namespace

Json CodeRunnerResult(const SubmissionResult& result) {
  Json object;
  object["fraction"] = result.score;
  Json rows = Json::array();
  rows.push_back(Json::array({"iscorrect", "Test", "Expected", "Got", "ishidden"}));
  for (const CaseResult& graded : result.cases) {
    rows.push_back(Row(graded.passed, graded.name, ExpectedCell(graded),
                       graded.ran ? GotCell(graded) : "not run: the program fails Syntax Check"));
  }
  object["testresults"] = rows;
  if (result.stage == GradeStage::kCheck) {
    object["prologuehtml"] = "<p>" + HtmlText(Latin1ToUtf8(CheckFailure(result))) + "</p>";
  } else if (result.stage == GradeStage::kUnreadable) {
    object["prologuehtml"] =
        "<p>" + HtmlText(Latin1ToUtf8("the file cannot be read: " + result.reason)) + "</p>";
  }
  return object;
}

}  // namespace korvane
