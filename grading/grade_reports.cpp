// SPDX-License-Identifier: MIT
#include "grading/grade_reports.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <ostream>
#include <pugixml.hpp>
#include <sstream>

#include "grading/tap_report.h"
#include "workbench/program_file.h"

namespace korvane {
namespace {

// Turns graded submissions into a text table, JSON objects, JUnit XML and CSV, and lists the
// piecewise report formats together with the TAP one. The table prints a row as each result is
// added and holds the details of failed cases back until Finish. JUnit and CSV are made in three
// parts, a head, one piece per submission and a tail, which give a whole report when joined in
// that order. Results carry 8-bit text, which the XML, JSON and CSV writers convert to UTF-8 on
// the way out.
constexpr std::string_view kScoreHeader = "score";
constexpr std::string_view kFileHeader = "file";
constexpr std::string_view kFailedHeader = "failed cases";
constexpr std::size_t kScoreWidth = 6;                     // "0.67" and "score" with room after
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The stage's name in JSON: "unreadable", "check" or "run".
std::string_view StageName(GradeStage stage) {
  switch (stage) {
    case GradeStage::kUnreadable:
      return "unreadable";
    case GradeStage::kCheck:
      return "check";
    case GradeStage::kRun:
      // Leaves the switch for the final return, so that every path gives a name; without a
      // default, a compiler can warn when a new stage has no label here.
      break;
  }
  return "run";
}

// Writes one line of 8-bit text and an LF, bytes unchanged.
void WriteLine(std::ostream& out, std::string_view line) {
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  out.put('\n');
}

// `text` with blanks after it up to `width` characters; a longer text stays whole.
std::string Padded(std::string text, std::size_t width) {
  // The check is needed because resize would cut a text longer than `width`.
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// The score as the table shows it: "0.67".
std::string TwoDecimals(double score) {
  char text[16];
  // Rounds for reading, so 0.9967 shows as "1.00" although a case failed; the reports use
  // ScoreText, which keeps the digits.
  std::snprintf(text, sizeof text, "%.2f", score);
  return text;
}

// The failed-cases cell of the table.
std::string FailedCell(const SubmissionResult& result) {
  // Neither an unreadable file nor one that fails Syntax Check has case outcomes worth listing, so
  // the cause stands in place of the names.
  if (result.stage == GradeStage::kUnreadable) return "the file cannot be read: " + result.reason;
  if (result.stage == GradeStage::kCheck) return "all: " + CheckFailure(result);
  std::string names;
  for (const CaseResult& graded : result.cases) {
    if (graded.passed) continue;
    if (!names.empty()) names += ", ";
    names += ShownPath(graded.name);
  }
  // In this column "-" means that no case failed; in the score column it means that the file could
  // not be read.
  return names.empty() ? "-" : names;
}

// A checked variable as {"name", "base4", "decimal"}, the last two null for no value.
Json ValueJson(char letter, const std::optional<NumberBytes>& bytes) {
  Json value;
  value["name"] = std::string(1, letter);
  // Both arms are wrapped in Json because the conditional operator needs one common type for a
  // text and a null.
  value["base4"] = bytes ? Json(FormatQuaternary(*bytes)) : Json(nullptr);
  value["decimal"] = bytes ? Json(SignedValueOf(*bytes)) : Json(nullptr);
  return value;
}

// One graded case as its JSON object: "name", "passed", "expected", "got", "problems",
// "firstDifference".
Json CaseJson(const CaseResult& graded, bool withPoints) {
  Json object;
  object["name"] = Latin1ToUtf8(graded.name);
  if (withPoints) object["points"] = graded.points;
  object["passed"] = graded.passed;
  Json expected;
  expected["verdict"] = RunVerdictName(graded.expectedVerdict);
  // Set before the loop so that a case which checks no variable still has an empty list here.
  expected["variables"] = Json::array();
  for (const CheckedValue& value : graded.values) {
    expected["variables"].push_back(ValueJson(value.expected.letter, value.expected.bytes));
  }
  object["expected"] = expected;
  // A case that did not run has no verdict, presses or values to show, so all of "got" is null.
  if (graded.ran) {
    Json got;
    got["verdict"] = RunVerdictName(graded.gotVerdict);
    got["presses"] = graded.presses;
    got["variables"] = Json::array();
    for (const CheckedValue& value : graded.values) {
      got["variables"].push_back(ValueJson(value.expected.letter, value.got));
    }
    object["got"] = got;
  } else {
    object["got"] = nullptr;
  }
  object["problems"] = LinesJson(graded.problems);
  object["firstDifference"] = FirstDifferenceJson(graded.firstDifference);
  return object;
}

// The first characters of a cell that a spreadsheet takes for a formula.
constexpr std::string_view kFormulaStarts = "=+-@";

// One CSV field, quoted when it holds a comma, a quote or a line break. Unless `raw`, each
// control byte is written \xHH and a cell beginning as a formula gets a ' before it.
std::string CsvField(std::string_view text, bool raw) {
  std::string utf8 = Latin1ToUtf8(raw ? std::string(text) : ShownPath(text));
  // The ' goes in before the quoting below, so it ends up inside the quotes: the field =1,2
  // becomes "'=1,2" with the quotes written.
  if (!raw && !utf8.empty() && kFormulaStarts.find(utf8.front()) != std::string_view::npos) {
    utf8.insert(0, 1, '\'');
  }
  if (utf8.find_first_of(",\"\r\n") == std::string::npos) return utf8;
  std::string quoted = "\"";
  for (const char c : utf8) {
    // A quote inside a quoted field is written twice: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

// Appends one CSV record of `fields`, ended by CR LF.
void AppendCsvRow(std::string& csv, const std::vector<std::string>& fields, bool raw) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) csv += ',';
    csv += CsvField(fields[i], raw);
  }
  csv += "\r\n";
}

// The time a submission's grading began as JUnit writes it: "2027-01-02T08:30:00" (UTC).
std::string JUnitTimestamp(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  // gmtime_r fills the local `utc` instead of a buffer shared between calls, and gives UTC
  // whatever the time zone of the machine.
  gmtime_r(&time, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return text;
}

// Seconds with three decimals: "0.004".
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

}  // namespace

// Prepares 8-bit text for pugixml, which escapes & and < itself when it prints. XML 1.0 does not
// allow control characters below 0x20 other than tab, LF and CR, not even as references, so each
// of those becomes U+FFFD. Bytes from 0x80 up can be converted one at a time because each is a
// whole Latin-1 character.
std::string XmlText(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    // Where char is signed, a byte such as 0xE9 is negative and would pass for a control character
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      text += kReplacement;
    } else if (byte < 0x80) {
      text.push_back(c);
    } else {
      text += Latin1ToUtf8(std::string_view(&c, 1));
    }
  }
  return text;
}

// Uses failedStage and firstError, so it is meant for a result whose stage is kCheck. The text is
// still 8-bit: a caller that writes JSON or XML has to convert it.
std::string CheckFailure(const SubmissionResult& result) {
  return "the program fails Syntax Check at stage " + std::to_string(result.failedStage) + ": " +
         result.firstError;
}

Json FirstDifferenceJson(const std::optional<FirstDifference>& difference) {
  if (!difference) return nullptr;
  Json object;
  object["variable"] = std::string(1, difference->letter);
  // A negative line stands for no line and becomes null.
  object["line"] = difference->line >= 0 ? Json(difference->line) : Json(nullptr);
  // Each return gives a Json, as the deduced return type of a lambda must be the same everywhere.
  const auto valueOf = [](const std::optional<NumberBytes>& bytes) {
    if (!bytes) return Json(nullptr);
    Json value;
    value["base4"] = FormatQuaternary(*bytes);
    value["decimal"] = SignedValueOf(*bytes);
    return value;
  };
  object["got"] = valueOf(difference->got);
  object["expected"] = valueOf(difference->expected);
  return object;
}

std::string ScoreText(double score) {
  char text[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same double,
  // with a point in any locale: 2.0 / 3 gives 0.6666666666666666 and 1.0 gives 1.
  const auto [end, error] = std::to_chars(text, text + sizeof text, score);
  return error == std::errc() ? std::string(text, end) : std::string("0");
}

// Takes all paths up front because the column width must be known before the first row is printed.
// Widths are measured on the ShownPath form, the one Add prints, as escaping can lengthen a path.
// With a longest path of 11 characters the column is 13 wide, two of them blanks.
GradeTable::GradeTable(std::ostream& out, const std::vector<std::string>& paths)
    : out_(out), fileWidth_(kFileHeader.size()) {
  for (const std::string& path : paths) fileWidth_ = std::max(fileWidth_, ShownPath(path).size());
  fileWidth_ += 2;
  // The score column is 7 wide here and in Add, so the two must change together.
  WriteLine(out_, Padded(std::string(kFileHeader), fileWidth_) +
                      Padded(std::string(kScoreHeader), kScoreWidth + 1) +
                      std::string(kFailedHeader));
}

void GradeTable::Add(const SubmissionResult& result) {
  const std::string path = ShownPath(result.path);
  const std::string score =
      result.stage == GradeStage::kUnreadable ? "-" : TwoDecimals(result.score);
  WriteLine(out_, Padded(path, fileWidth_) + Padded(score, kScoreWidth + 1) + FailedCell(result));
  for (const CaseResult& graded : result.cases) {
    // A case that did not run gets no details, since the row already gives the Syntax Check
    // failure for all of them.
    if (graded.passed || !graded.ran) continue;
    details_.Append(path + ", case '" + ShownPath(graded.name) + "':");
    for (const std::string& problem : graded.problems) details_.Append("  " + problem);
    if (graded.firstDifference) {
      details_.Append("  first difference: " + DescribeDifference(*graded.firstDifference));
    }
  }
}

bool GradeTable::Finish(int& error) {
  // The blank line parts the rows from the details and is left out when there are none.
  if (details_.Count() > 0) out_ << '\n';
  details_.ForEach([this](std::string_view line) { WriteLine(out_, line); });
  // Read after ForEach, so that an error met while giving the lines back counts too; 0 means
  // success.
  error = details_.Error();
  return error == 0;
}

Json GradeJson(const SubmissionResult& result, bool withPoints) {
  Json object = FileJson(result.path, "grade");
  object["verdict"] = GradeVerdictName(VerdictOf(result));
  const bool unreadable = result.stage == GradeStage::kUnreadable;
  // Null rather than 0 keeps a file that could not be read apart from a program that failed every
  // case.
  object["score"] = unreadable ? Json(nullptr) : Json(result.score);
  if (withPoints) {
    object["points"] = unreadable ? Json(nullptr) : Json(result.points);
    object["maxPoints"] = unreadable ? Json(nullptr) : Json(result.maxPoints);
  }
  object["stage"] = StageName(result.stage);
  object["reason"] =
      result.stage == GradeStage::kUnreadable ? Json(Latin1ToUtf8(result.reason)) : Json(nullptr);
  const bool check = result.stage == GradeStage::kCheck;
  object["failedStage"] = check ? Json(result.failedStage) : Json(nullptr);
  object["firstError"] = check ? Json(Latin1ToUtf8(result.firstError)) : Json(nullptr);
  object["cases"] = Json::array();
  for (const CaseResult& graded : result.cases)
    object["cases"].push_back(CaseJson(graded, withPoints));
  return object;
}

// Opens the testsuites element that JUnitTail closes; the pieces from JUnitSuite belong between
// the two.
std::string JUnitHead(const ReportContext& /*context*/) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites>\n";
}

// Builds one testsuite element in a document of its own and returns it as text, so no XML tree of
// the whole report is needed. A passed case is a bare testcase, a failed one holds a failure, and
// an unreadable file gives an error for each expected case.
std::string JUnitSuite(const ReportContext& context, const SubmissionResult& result,
                       std::size_t index) {
  const std::string path = XmlText(result.path);
  pugi::xml_document document;
  pugi::xml_node suite = document.append_child("testsuite");
  suite.append_attribute("name") = path.c_str();
  suite.append_attribute("package") = path.c_str();
  suite.append_attribute("id") = index;
  // pugixml copies the text it is given, so the temporary string needs to live only until the end
  // of the statement.
  suite.append_attribute("timestamp") = JUnitTimestamp(result.started).c_str();
  suite.append_attribute("hostname") =
      context.hostname.empty() ? "localhost" : XmlText(context.hostname).c_str();
  // These three are created now to fix their place among the attributes and get their values at
  // the end, when the counts are known.
  pugi::xml_attribute tests = suite.append_attribute("tests");
  pugi::xml_attribute failuresAttribute = suite.append_attribute("failures");
  pugi::xml_attribute errorsAttribute = suite.append_attribute("errors");
  suite.append_attribute("time") = Seconds(result.seconds).c_str();
  std::size_t failures = 0;
  std::size_t errors = 0;
  pugi::xml_node properties = suite.append_child("properties");
  pugi::xml_node score = properties.append_child("property");
  score.append_attribute("name") = "score";
  score.append_attribute("value") =
      result.stage == GradeStage::kUnreadable ? "" : ScoreText(result.score).c_str();
  if (context.withPoints) {
    for (const auto& [name, value] :
         {std::pair{"points", result.points}, std::pair{"maxPoints", result.maxPoints}}) {
      pugi::xml_node property = properties.append_child("property");
      property.append_attribute("name") = name;
      property.append_attribute("value") =
          result.stage == GradeStage::kUnreadable ? "" : std::to_string(value).c_str();
    }
  }
  if (result.stage == GradeStage::kUnreadable) {
    const std::string message = XmlText("the file cannot be read: " + result.reason);
    // An unreadable submission has no results of its own, so the expected names stand in and its
    // suite still shows every case.
    for (const std::string& name : context.caseNames) {
      pugi::xml_node testcase = suite.append_child("testcase");
      testcase.append_attribute("name") = XmlText(name).c_str();
      testcase.append_attribute("classname") = path.c_str();
      testcase.append_attribute("time") = Seconds(0).c_str();
      pugi::xml_node error = testcase.append_child("error");
      error.append_attribute("message") = message.c_str();
      error.append_attribute("type") = "unreadable";
      ++errors;
    }
  }
  for (const CaseResult& graded : result.cases) {
    pugi::xml_node testcase = suite.append_child("testcase");
    testcase.append_attribute("name") = XmlText(graded.name).c_str();
    testcase.append_attribute("classname") = path.c_str();
    testcase.append_attribute("time") = Seconds(graded.seconds).c_str();
    if (graded.passed) continue;
    ++failures;
    pugi::xml_node failure = testcase.append_child("failure");
    if (!graded.ran) {
      failure.append_attribute("message") = XmlText(CheckFailure(result)).c_str();
      failure.append_attribute("type") = "syntax-check";
      // Skips the run details below, as there is no verdict or press count without a run.
      continue;
    }
    // Needs at least one problem: a case that ran and did not pass must come with its `problems`
    // filled, since front() on an empty vector is undefined.
    failure.append_attribute("message") = XmlText(graded.problems.front()).c_str();
    failure.append_attribute("type") = "run";
    std::string details = "verdict: " + std::string(RunVerdictName(graded.gotVerdict)) + " after " +
                          std::to_string(graded.presses) + " presses, expected " +
                          std::string(RunVerdictName(graded.expectedVerdict)) + "\n";
    for (const std::string& problem : graded.problems) details += problem + "\n";
    if (graded.firstDifference) {
      details += "first difference: " + DescribeDifference(*graded.firstDifference) + "\n";
    }
    failure.text() = XmlText(details).c_str();
  }
  // The two empty elements come after the test cases, where the common JUnit schema expects them.
  suite.append_child("system-out");
  suite.append_child("system-err");
  // Without case results the count comes from the expected names, in step with the error entries
  // above: three names and an unreadable file give tests 3, failures 0, errors 3.
  tests = result.cases.empty() ? context.caseNames.size() : result.cases.size();
  failuresAttribute = failures;
  errorsAttribute = errors;
  std::ostringstream text;
  // Printing the node instead of the document writes no XML declaration, which JUnitHead has
  // already given; the last argument indents the suite one level, under testsuites.
  suite.print(text, "  ", pugi::format_default, pugi::encoding_utf8, 1);
  return text.str();
}

// The count is unused but belongs to the signature that the tails of all formats share.
std::string JUnitTail(const ReportContext& /*context*/, std::size_t /*count*/) {
  return "</testsuites>\n";
}

std::string CsvHead(const ReportContext& context) {
  std::string csv;
  std::vector<std::string> header = {"path", "score"};
  if (context.withPoints) header.insert(header.end(), {"points", "maxPoints"});
  // Case columns come last, in the order of caseNames; CsvRow has to fill its fields in this same
  // order.
  header.insert(header.end(), context.caseNames.begin(), context.caseNames.end());
  AppendCsvRow(csv, header, context.settings.csvRaw);
  return csv;
}

std::string CsvRow(const ReportContext& context, const SubmissionResult& result,
                   std::size_t /*index*/) {
  std::string csv;
  std::vector<std::string> row = {result.path};
  if (result.stage == GradeStage::kUnreadable) {
    // Fills the row with empty fields so that it is as wide as the header: with points and three
    // cases, 4 + 3 = 7 fields, the path and six empty ones.
    row.resize((context.withPoints ? 4 : 2) + context.caseNames.size());
  } else {
    row.push_back(ScoreText(result.score));
    if (context.withPoints) {
      row.push_back(std::to_string(result.points));
      row.push_back(std::to_string(result.maxPoints));
    }
    // Carries no names, so the marks fall under the right headers only while the results keep the
    // number and order of caseNames.
    for (const CaseResult& graded : result.cases) row.push_back(graded.passed ? "1" : "0");
  }
  AppendCsvRow(csv, row, context.settings.csvRaw);
  return csv;
}

std::string CsvTail(const ReportContext& /*context*/, std::size_t /*count*/) {
  return {};
}

std::span<const ReportFormat> ReportFormats() {
  // Static, so that the returned span outlives the call. A new format needs a name and three
  // functions with these same signatures.
  static constexpr ReportFormat kFormats[] = {{"junit", JUnitHead, JUnitSuite, JUnitTail},
                                              {"csv", CsvHead, CsvRow, CsvTail},
                                              {"tap", TapHead, TapSubmission, TapTail}};
  return kFormats;
}

}  // namespace korvane
