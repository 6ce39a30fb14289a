// SPDX-License-Identifier: MIT
#include "grading/tap_report.h"

#include <cstdio>

#include "workbench/program_file.h"

namespace korvane {
namespace {

// A path or a case name in a test point's description: control bytes shown as ShownPath
// shows them, UTF-8, '#' and '\' escaped as TAP asks.
std::string Description(std::string_view bytes) {
  std::string text;
  for (const char c : Latin1ToUtf8(ShownPath(bytes))) {
    if (c == '#' || c == '\\') text += '\\';
    text += c;
  }
  return text;
}

// 8-bit text as a YAML double-quoted scalar: UTF-8, '"' and '\' escaped, control characters
// as \xNN.
std::string YamlString(std::string_view bytes) {
  std::string text = "\"";
  for (const char c : Latin1ToUtf8(bytes)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(byte));
      text += escaped;
    } else {
      text += c;
    }
  }
  return text + "\"";
}

// One test point: its line, and for a failed one the YAML block that begins with `message`
// and holds the lines of `more` (each indented below the block's own indent).
std::string TestPoint(bool ok, std::size_t number, const std::string& path, const std::string& name,
                      std::string_view message, const std::string& more = {}) {
  std::string text = std::string(ok ? "ok " : "not ok ") + std::to_string(number) + " - " +
                     Description(path) + ": " + Description(name) + "\n";
  if (ok) return text;
  return text + "  ---\n  message: " + YamlString(message) + "\n  severity: fail\n" + more +
         "  ...\n";
}

}  // namespace

std::string TapHead(const ReportContext& /*context*/) {
  return "TAP version 14\n";
}

std::string TapSubmission(const ReportContext& context, const SubmissionResult& result,
                          std::size_t index) {
  std::size_t number = index * context.caseNames.size();
  std::string text;
  if (result.stage == GradeStage::kUnreadable) {
    for (const std::string& name : context.caseNames) {
      text += TestPoint(false, ++number, result.path, name,
                        "the file cannot be read: " + result.reason);
    }
    return text;
  }
  for (const CaseResult& graded : result.cases) {
    if (graded.passed) {
      text += TestPoint(true, ++number, result.path, graded.name, "");
    } else if (!graded.ran) {
      text += TestPoint(false, ++number, result.path, graded.name, CheckFailure(result));
    } else {
      std::string more = "  verdict: " +
                         YamlString(std::string(RunVerdictName(graded.gotVerdict)) + " after " +
                                    std::to_string(graded.presses) + " presses, expected " +
                                    std::string(RunVerdictName(graded.expectedVerdict))) +
                         "\n  problems:\n";
      for (const std::string& problem : graded.problems)
        more += "    - " + YamlString(problem) + "\n";
      more += "  firstDifference: " +
              (graded.firstDifference ? YamlString(DescribeDifference(*graded.firstDifference))
                                      : std::string("null")) +
              "\n";
      text += TestPoint(false, ++number, result.path, graded.name, graded.problems.front(), more);
    }
  }
  return text;
}

std::string TapTail(const ReportContext& context, std::size_t count) {
  return "1.." + std::to_string(count * context.caseNames.size()) + "\n";
}

}  // namespace korvane
