// SPDX-License-Identifier: MIT
#pragma once

#include "grading/grading.h"
#include "grading/json_output.h"

namespace korvane {

// What the combinator template grader of Moodle's CodeRunner takes for one submission, and
// only that: "fraction" (the share of passed cases, 0 to 1), "testresults" (a header row
// "iscorrect", "Test", "Expected", "Got", "ishidden", then one row per case: whether it
// passed, its name, the verdict and values it expects and those the run left, one per line,
// and false, as a cases file has no hidden cases) and, when the program fails Syntax Check or
// cannot be read, "prologuehtml" saying so (the text HTML-escaped). Text is UTF-8 as for JSON.
Json CodeRunnerResult(const SubmissionResult& result);

}  // namespace korvane
