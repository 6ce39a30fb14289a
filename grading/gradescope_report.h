// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "grading/grading.h"
#include "grading/json_output.h"

namespace korvane {

// The results.json of a Gradescope-style autograder for one submission: "score" (one point
// per passed case), "execution_time" (the seconds its grading took), "output" (how many
// cases passed, the Syntax Check failure, or why the file cannot be read) and "tests", one
// per case in the cases file's order: "name", "score" (1 or 0), "max_score" (1), "status"
// ("passed" or "failed"), "output" (why it failed, one line each, and its first difference;
// "" for a passed case) and "visibility" ("visible": a cases file has no hidden cases). Text
// is UTF-8 as for JSON.
Json GradescopeResults(const SubmissionResult& result, const std::vector<std::string>& caseNames);

// The name of the results file of the submission at `path` in a folder of results: the path
// with each '/' made '_' (a leading "./" and '/' left out), then ".json".
std::string GradescopeFileName(const std::string& path);

}  // namespace korvane
