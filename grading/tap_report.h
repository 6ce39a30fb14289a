// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

#include "grading/grade_reports.h"

namespace korvane {

// The TAP report (version 14): "TAP version 14", one test point per case of each submission,
// numbered across the submissions, "ok N - PATH: CASE" or "not ok N - PATH: CASE" (a '#' or
// '\' of a path or name escaped with '\', control bytes as ShownPath shows them, UTF-8 as for
// JSON), and after each failed point a YAML block: "message" (why it failed first: its first
// problem, the Syntax Check failure, or why the file cannot be read), "severity" ("fail"),
// and for a case that ran "verdict", "problems" and "firstDifference" (null for none). The
// plan "1..N" comes last, once every submission is graded.
std::string TapHead(const ReportContext& context);
std::string TapSubmission(const ReportContext& context, const SubmissionResult& result,
                          std::size_t index);
std::string TapTail(const ReportContext& context, std::size_t count);

}  // namespace korvane
