// SPDX-License-Identifier: MIT
#include "grading/gradescope_report.h"

#include "grading/grade_reports.h"

namespace korvane {
namespace {

// Turns one graded submission into the results object of an autograder. Test builds a single
// entry, and GradescopeResults calls it once per case while it adds up the points of the passed
// cases for the total score. What a student reads depends on the stage the grading reached: the
// read error, the check failure, or the problems of each run. GradescopeFileName separately
// derives a file name from the submission's path.
constexpr std::string_view kVisible = "visible";

// One test of the results: its name, its points and what the student reads.
Json Test(const std::string& name, bool passed, const std::string& output, long long points = 1) {
  Json test;
  test["name"] = Latin1ToUtf8(name);
  test["score"] = passed ? points : 0;
  test["max_score"] = points;
  test["status"] = passed ? "passed" : "failed";
  test["output"] = Latin1ToUtf8(output);
  test["visibility"] = kVisible;
  return test;
}

}  // namespace

Json GradescopeResults(const SubmissionResult& result, const std::vector<std::string>& caseNames) {
  Json results;
  results["tests"] = Json::array();
  int passed = 0;
  long long points = 0;  // those of the passed cases
  std::string output;
  if (result.stage == GradeStage::kUnreadable) {
    output = "the file cannot be read: " + result.reason;
    // The entries come from caseNames here, since UnreadableSubmission leaves result.cases empty;
    // each one fails and has the default of one point.
    for (const std::string& name : caseNames) results["tests"].push_back(Test(name, false, output));
  }
  for (const CaseResult& graded : result.cases) {
    std::string why;
    if (!graded.passed && !graded.ran) why = CheckFailure(result);
    if (graded.ran) {
      for (const std::string& problem : graded.problems) why += problem + "\n";
      if (graded.firstDifference) {
        why += "first difference: " + DescribeDifference(*graded.firstDifference) + "\n";
      }
    }
    if (graded.passed) {
      ++passed;
      points += graded.points;
    }
    results["tests"].push_back(Test(graded.name, graded.passed, why, graded.points));
  }
  if (result.stage == GradeStage::kCheck) output = CheckFailure(result);
  if (result.stage == GradeStage::kRun) {
    output =
        std::to_string(passed) + " of " + std::to_string(result.cases.size()) + " cases passed";
  }
  results["score"] = points;
  results["execution_time"] = result.seconds;
  results["output"] = Latin1ToUtf8(output);
  return results;
}

std::string GradescopeFileName(const std::string& path) {
  std::string_view rest = path;
  while (rest.starts_with("./")) rest.remove_prefix(2);
  while (rest.starts_with('/')) rest.remove_prefix(1);
  // By now "./lab/a.txt" is down to "lab/a.txt", which ends as "lab_a.txt.json"; "../a" keeps its
  // dots and ends as ".._a.json".
  std::string name(rest);
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name + ".json";
}

}  // namespace korvane
