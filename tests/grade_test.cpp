// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "grading/cases_file.h"
#include "tests/cli_run.h"
#include "tests/test_support.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kSource = KORVANE_SOURCE_DIR;
const std::string kExample = kSource + "/examples/grading/";
const std::string kReference = kExample + "reference.kvn";
const std::string kCases = kExample + "cases.txt";
// The press limit the example's task sets.
const std::string kPressLimit = "20";

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Every line of `out` as a JSON object; a line that does not parse fails the test.
std::vector<json> JsonLines(const std::string& out) {
  std::vector<json> objects;
  for (const std::string& line : SplitLines(out)) {
    json object = json::parse(line, nullptr, /*allow_exceptions=*/false);
    EXPECT_TRUE(object.is_object()) << "not a JSON object: " << line;
    if (object.is_object()) objects.push_back(std::move(object));
  }
  return objects;
}

// The records of `grade --json`: one per submission, each with "format" 1, and the summary
// record last, whose counts must agree with the records' verdicts.
std::vector<json> GradeRecords(const std::string& out) {
  std::vector<json> records = JsonLines(out);
  if (records.empty()) {
    ADD_FAILURE() << "no summary record";
    return records;
  }
  const json summary = records.back();
  records.pop_back();
  EXPECT_EQ(summary.value("summary", false), true) << summary.dump();
  EXPECT_EQ(summary.value("command", ""), "grade");
  EXPECT_EQ(summary.value("files", 0U), records.size());
  std::map<std::string, int> counts = {{"passed", 0}, {"failed", 0}, {"unreadable", 0}};
  for (const json& record : records) {
    EXPECT_EQ(record.at("format"), 1);
    ++counts[record.at("verdict")];
  }
  EXPECT_EQ(summary.at("verdicts"), json(counts));
  return records;
}

// The cases of a cases file as the grader reads them.
std::vector<GradeCase> CasesOf(const std::string& path) {
  std::istringstream noInput;
  const CasesFileRead read = ReadCasesFile(path, noInput);
  EXPECT_TRUE(read.ok) << read.error;
  return read.cases;
}

// What running a program by hand gives: Syntax Check, then `korvane-cli run` on the case's
// answers, each through its own command.
struct HandRun {
  bool checked = false;
  std::string verdict;
  std::map<std::string, std::string> watch;  // name -> value cell
};

HandRun RunByHand(const std::string& program, const GradeCase& gradeCase,
                  const TemporaryFolder& scratch) {
  HandRun hand;
  hand.checked = RunCliWith({"check", program}).status == 0;
  if (!hand.checked) return hand;
  const std::string answers = scratch.Write("answers.txt", JoinLines(gradeCase.answers));
  const std::vector<json> run = JsonLines(
      RunCliWith({"run", "--json", "--max-presses", kPressLimit, "--answers", answers, program})
          .out);
  if (run.size() != 2) {  // the file's record and the summary record
    ADD_FAILURE() << "run gave no record for " << program;
    return hand;
  }
  hand.verdict = run[0].at("verdict");
  for (const json& row : run[0].at("watch")) hand.watch[row.at("name")] = row.at("base4");
  return hand;
}

// Whether a submission's hand run passes against the reference's: it passed Syntax Check,
// ended as the reference did, and every variable of the reference shows the same cell.
bool PassesByHand(const HandRun& submission, const HandRun& reference) {
  if (!submission.checked || submission.verdict != reference.verdict) return false;
  for (const auto& [name, cell] : reference.watch) {
    const auto found = submission.watch.find(name);
    if (found == submission.watch.end() || found->second != cell) return false;
  }
  return true;
}

// One submission of the agreement test: a file of the example or a variant of the reference
// made by changing its lines, with the lines where its first differences must stand.
struct Submission {
  const char* name;
  std::vector<std::string> (*make)(std::vector<std::string> reference);  // null: example file
  std::set<int> changedLines;  // empty: not one case may fail
  char variable;               // of the first difference, when lines changed
};

std::vector<std::string> Replace(std::vector<std::string> lines, std::size_t index,
                                 const char* text) {
  lines.at(index) = text;
  return lines;
}

// The reference's lines: 3 is "s:=a+b;", 4 "p:=s shl 10;", 5 to 10 the if-block for m.
const Submission kSubmissions[] = {
    // The shipped right one: the if-block first and the sum's operands swapped.
    {"right.kvn", nullptr, {}, 0},
    // Then and else branches exchanged: m goes wrong at the branch that runs.
    {"wrong_branch.kvn", nullptr, {8, 10}, 'm'},
    {"missing_semicolon.kvn", nullptr, {}, 0},
    {"too_many_presses.kvn", nullptr, {}, 0},
    // The if-block moved up before the sum and the product, which do not depend on it.
    {"moved_if_block.kvn",
     [](std::vector<std::string> lines) {
       std::vector<std::string> moved(lines.begin(), lines.begin() + 3);
       moved.insert(moved.end(), lines.begin() + 5, lines.begin() + 11);
       moved.insert(moved.end(), lines.begin() + 3, lines.begin() + 5);
       moved.insert(moved.end(), lines.begin() + 11, lines.end());
       return moved;
     },
     {},
     0},
    // One operator changed.
    {"minus_for_plus.kvn",
     [](std::vector<std::string> l) { return Replace(std::move(l), 3, "s:=a-b;"); },
     {3},
     's'},
    {"or_for_plus.kvn",
     [](std::vector<std::string> l) { return Replace(std::move(l), 3, "s:=a or b;"); },
     {3},
     's'},
    {"shr_for_shl.kvn",
     [](std::vector<std::string> l) { return Replace(std::move(l), 4, "p:=s shr 10;"); },
     {4},
     'p'},
    // One constant changed.
    {"shift_by_five.kvn",
     [](std::vector<std::string> l) { return Replace(std::move(l), 4, "p:=s shl 11;"); },
     {4},
     'p'},
};

// The grader's verdict on every case agrees with checking and running each submission by
// hand, and a submission with a changed line first differs from the reference at that line.
TEST(Grade, VerdictsAgreeWithRunningEachSubmissionByHand) {
  TemporaryFolder scratch;
  const std::vector<std::string> referenceLines = SplitLines(ReadBytes(kReference));
  std::vector<std::string> args = {"grade",       "--json",   "--cases",       kCases,
                                   "--reference", kReference, "--max-presses", kPressLimit};
  std::vector<std::string> paths;
  for (const Submission& submission : kSubmissions) {
    paths.push_back(submission.make == nullptr
                        ? kExample + "submissions/" + submission.name
                        : scratch.Write(std::string("variants/") + submission.name,
                                        JoinLines(submission.make(referenceLines))));
  }
  args.insert(args.end(), paths.begin(), paths.end());
  const CliResult graded = RunCliWith(args);
  EXPECT_EQ(graded.status, 1) << graded.err;
  const std::vector<json> objects = GradeRecords(graded.out);
  ASSERT_EQ(objects.size(), std::size(kSubmissions));

  const std::vector<GradeCase> cases = CasesOf(kCases);
  std::vector<HandRun> references;
  references.reserve(cases.size());
  for (const GradeCase& gradeCase : cases) {
    references.push_back(RunByHand(kReference, gradeCase, scratch));
  }
  for (std::size_t s = 0; s < std::size(kSubmissions); ++s) {
    const Submission& submission = kSubmissions[s];
    SCOPED_TRACE(submission.name);
    const json& object = objects[s];
    EXPECT_EQ(object.at("path"), paths[s]);
    ASSERT_EQ(object.at("cases").size(), cases.size());
    int passed = 0;
    for (std::size_t c = 0; c < cases.size(); ++c) {
      SCOPED_TRACE(cases[c].name);
      const json& graded_case = object.at("cases")[c];
      EXPECT_EQ(graded_case.at("name"), cases[c].name);
      const bool byHand = PassesByHand(RunByHand(paths[s], cases[c], scratch), references[c]);
      EXPECT_EQ(graded_case.at("passed"), byHand);
      if (byHand) ++passed;
      if (graded_case.at("passed") || submission.changedLines.empty()) continue;
      const json& difference = graded_case.at("firstDifference");
      ASSERT_TRUE(difference.is_object()) << graded_case.dump();
      EXPECT_EQ(difference.at("variable"), std::string(1, submission.variable));
      EXPECT_TRUE(submission.changedLines.contains(difference.at("line").get<int>()))
          << difference.dump();
      EXPECT_NE(difference.at("got"), difference.at("expected"));
    }
    EXPECT_DOUBLE_EQ(object.at("score").get<double>(),
                     static_cast<double>(passed) / static_cast<double>(cases.size()));
    // A changed line must make some case fail, or its row proves nothing.
    if (!submission.changedLines.empty()) {
      EXPECT_LT(passed, static_cast<int>(cases.size()));
    }
  }
  EXPECT_EQ(objects[0].at("score"), 1.0);
  EXPECT_EQ(objects[2].at("stage"), "check");
  EXPECT_EQ(objects[2].at("failedStage"), 4);
  EXPECT_EQ(objects[3].at("cases")[0].at("got").at("verdict"), "press-limit");
  EXPECT_EQ(objects[4].at("score"), 1.0);
}

// The worked example's table, as the README shows it.
TEST(Grade, TableNamesScoresFailedCasesAndWhy) {
  const CliResult graded = RunCliWith(
      {"grade", "--cases", kCases, "--reference", kReference, "--max-presses", kPressLimit,
       kExample + "submissions/right.kvn", kExample + "submissions/wrong_branch.kvn"});
  EXPECT_EQ(graded.status, 1);
  const std::vector<std::string> lines = SplitLines(graded.out);
  ASSERT_GE(lines.size(), 6U) << graded.out;
  EXPECT_EQ(lines[0].find("file"), 0U);
  EXPECT_NE(lines[0].find("score"), std::string::npos);
  EXPECT_NE(lines[0].find("failed cases"), std::string::npos);
  EXPECT_NE(lines[1].find("right.kvn"), std::string::npos);
  EXPECT_NE(lines[1].find(" 1.00 "), std::string::npos);
  EXPECT_NE(lines[2].find(" 0.25 "), std::string::npos);
  EXPECT_NE(lines[2].find("a is larger, b is larger, zero and a large one"), std::string::npos);
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], kExample + "submissions/wrong_branch.kvn, case 'a is larger':");
  EXPECT_EQ(lines[5],
            "  m is 1 (0000.0000.0000.0000.0000.0001.), expected 3 "
            "(0000.0000.0000.0000.0000.0003.)");
  EXPECT_EQ(lines[6],
            "  first difference: m took 1 (0000.0000.0000.0000.0000.0001.) at line #08, "
            "expected 3 (0000.0000.0000.0000.0000.0003.)");
  // The cases may come from standard input, with the same result.
  const CliResult fromInput =
      RunCliWith({"grade", "--cases", "-", "--reference", kReference, "--max-presses", kPressLimit,
                  kExample + "submissions/right.kvn", kExample + "submissions/wrong_branch.kvn"},
                 ReadBytes(kCases));
  EXPECT_EQ(fromInput.status, graded.status);
  EXPECT_EQ(fromInput.out, graded.out);
}

// The records of an RFC 4180 text: fields split at commas, records at CR LF, a quoted field
// may hold commas, quotes (doubled) and line breaks; a quote inside a field that is not
// quoted fails the test, as a strict reader refuses it.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      EXPECT_TRUE(field.empty()) << "a quote inside the unquoted field '" << field << "'";
      quoted = true;
    } else if (c == ',') {
      record.push_back(field);
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      record.push_back(field);
      field.clear();
      records.push_back(record);
      record.clear();
      ++i;
    } else {
      field += c;
    }
  }
  EXPECT_TRUE(field.empty() && record.empty() && !quoted) << "the CSV text does not end a record";
  return records;
}

// A cases file whose names need quoting in CSV and escaping in XML, and 8-bit bytes.
const std::string kReportCases =
    "case a is larger\nanswer 3\nanswer 1\n"
    "case big, \"quoted\" & <marked>\nanswer 2\nanswer 13\n"
    "case caf\xE9\x01\nanswer 2\nanswer 2\n";

// The JUnit report read back with the XML library and the CSV report (--csv-raw) with a CSV
// reading agree field by field with the JSON of the same grading.
TEST(Grade, JUnitAndCsvReportsReadBackFieldByField) {
  TemporaryFolder scratch;
  const std::string cases = scratch.Write("cases.txt", kReportCases);
  const std::string junit = scratch / "report.xml";
  const std::string csv = scratch / "report.csv";
  const std::string missing = scratch / "absent.kvn";
  const std::vector<std::string> submissions = {
      kExample + "submissions/right.kvn", kExample + "submissions/wrong_branch.kvn",
      kExample + "submissions/missing_semicolon.kvn", missing};
  std::vector<std::string> args = {"grade",   "--json", "--cases", cases, "--reference", kReference,
                                   "--junit", junit,    "--csv",   csv,   "--csv-raw"};
  args.insert(args.end(), submissions.begin(), submissions.end());
  const CliResult graded = RunCliWith(args);
  EXPECT_EQ(graded.status, 2);  // the missing file; the others are graded all the same
  const std::vector<json> objects = GradeRecords(graded.out);
  ASSERT_EQ(objects.size(), submissions.size());
  EXPECT_EQ(objects[3].at("stage"), "unreadable");
  EXPECT_EQ(objects[3].at("reason"), "no such file or folder");
  const std::vector<std::string> names = {"a is larger", "big, \"quoted\" & <marked>",
                                          "caf\xC3\xA9\x01"};
  // XML 1.0 cannot hold the control character: the JUnit file has U+FFFD in its place.
  std::vector<std::string> xmlNames = names;
  xmlNames[2] = "caf\xC3\xA9\xEF\xBF\xBD";

  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(junit.c_str())) << ReadBytes(junit);
  const pugi::xml_node suites = document.child("testsuites");
  // The totals are the suites' own: Ant's schema lets "testsuites" have no attribute.
  EXPECT_TRUE(suites.first_attribute().empty());
  int allTests = 0;
  int allFailures = 0;
  int allErrors = 0;
  for (const pugi::xml_node suite : suites.children("testsuite")) {
    allTests += suite.attribute("tests").as_int();
    allFailures += suite.attribute("failures").as_int();
    allErrors += suite.attribute("errors").as_int();
  }
  EXPECT_EQ(allTests, 12);
  EXPECT_EQ(allFailures, 2 + 3);
  EXPECT_EQ(allErrors, 3);
  std::size_t s = 0;
  for (const pugi::xml_node suite : suites.children("testsuite")) {
    ASSERT_LT(s, objects.size());
    SCOPED_TRACE(submissions[s]);
    const json& object = objects[s];
    EXPECT_EQ(suite.attribute("name").as_string(), submissions[s]);
    EXPECT_EQ(suite.attribute("package").as_string(), submissions[s]);
    EXPECT_EQ(suite.attribute("id").as_int(), static_cast<int>(s));
    EXPECT_EQ(suite.attribute("tests").as_int(), 3);
    const std::string score = suite.child("properties")
                                  .find_child_by_attribute("property", "name", "score")
                                  .attribute("value")
                                  .as_string();
    if (object.at("score").is_null()) {
      EXPECT_EQ(score, "");
    } else {
      EXPECT_DOUBLE_EQ(std::stod(score), object.at("score").get<double>());
    }
    std::size_t c = 0;
    int failures = 0;
    for (const pugi::xml_node testcase : suite.children("testcase")) {
      ASSERT_LT(c, names.size());
      EXPECT_EQ(testcase.attribute("name").as_string(), xmlNames[c]);
      EXPECT_EQ(testcase.attribute("classname").as_string(), submissions[s]);
      const pugi::xml_node failure = testcase.child("failure");
      if (object.at("stage") == "unreadable") {
        EXPECT_EQ(testcase.child("error").attribute("message").as_string(),
                  std::string("the file cannot be read: no such file or folder"));
      } else {
        const json& graded_case = object.at("cases")[c];
        EXPECT_EQ(failure.empty(), graded_case.at("passed").get<bool>());
        if (!failure.empty()) {
          ++failures;
          if (object.at("stage") == "check") {
            EXPECT_EQ(failure.attribute("type").as_string(), std::string("syntax-check"));
            EXPECT_NE(std::string(failure.attribute("message").as_string()).find("ERROR#22"),
                      std::string::npos);
          } else {
            EXPECT_EQ(failure.attribute("message").as_string(), graded_case.at("problems")[0]);
            EXPECT_NE(std::string(failure.text().get()).find("first difference: m took"),
                      std::string::npos)
                << failure.text().get();
          }
        }
      }
      ++c;
    }
    EXPECT_EQ(c, names.size());
    EXPECT_EQ(suite.attribute("failures").as_int(), failures);
    ++s;
  }
  EXPECT_EQ(s, submissions.size());

  const std::vector<std::vector<std::string>> records = ReadCsv(ReadBytes(csv));
  ASSERT_EQ(records.size(), 1 + submissions.size());
  const std::vector<std::string> header = {"path", "score", names[0], names[1], names[2]};
  EXPECT_EQ(records[0], header);
  for (std::size_t r = 0; r < submissions.size(); ++r) {
    SCOPED_TRACE(submissions[r]);
    const std::vector<std::string>& record = records[r + 1];
    ASSERT_EQ(record.size(), header.size());
    EXPECT_EQ(record[0], submissions[r]);
    const json& object = objects[r];
    if (object.at("stage") == "unreadable") {
      EXPECT_EQ(record, std::vector<std::string>({submissions[r], "", "", "", ""}));
      continue;
    }
    EXPECT_DOUBLE_EQ(std::stod(record[1]), object.at("score").get<double>());
    for (std::size_t c = 0; c < names.size(); ++c) {
      EXPECT_EQ(record[2 + c], object.at("cases")[c].at("passed").get<bool>() ? "1" : "0");
    }
  }
}

// A case's answer reaches the input dialog byte for byte as the cases file writes it, as
// `run --answers` types the same line: each line of both files ends in CR LF, whose CR alone
// is dropped, so that an answer ending in its own CR keeps it.
TEST(Grade, CaseAnswersAreTypedAsTheAnswersFileTypesTheirLines) {
  const std::string answers[] = {
      "13",    // a plain answer
      "13\r",  // its own CR before the line's CR LF: a wrong input
      "13 ",   // a blank after it
      " 13",   // a blank before it
      "",      // the empty answer
      std::string("1\0"
                  "3",
                  3),  // a NUL inside
      "\xE9",          // an 8-bit byte
  };
  TemporaryFolder scratch;
  const std::string program = scratch.Write("one.kvn", "var a;\r\nbegin\r\nreadln(a);\r\nend.\r\n");
  for (const std::string& answer : answers) {
    SCOPED_TRACE("answer '" + answer + "'");
    const std::string answersFile = scratch.Write("answers.txt", answer + "\r\n");
    const std::vector<json> run =
        JsonLines(RunCliWith({"run", "--json", "--answers", answersFile, program}).out);
    ASSERT_EQ(run.size(), 2U);
    const std::string verdict = run[0].at("verdict");
    const std::string cell = run[0].at("watch")[0].at("base4");
    std::string text = "case typed\r\nanswer ";
    text.append(answer).append("\r\nverdict ").append(verdict);
    text.append("\r\na = ").append(cell).append("\r\n");
    const std::string cases = scratch.Write("cases.txt", text);
    const CliResult graded = RunCliWith({"grade", "--cases", cases, program});
    EXPECT_EQ(graded.status, 0) << graded.out << graded.err;
  }
}

// Each case name as the header of the CSV report writes it, read back by a strict reader:
// guarded against spreadsheet formulas and with control bytes as \xHH, and with --csv-raw
// exactly as the name is (in UTF-8).
TEST(Grade, CsvCellsAreGuardedUnlessRaw) {
  struct Row {
    const char* what;
    std::string name;     // as the cases file writes it
    std::string guarded;  // the cell read back
    std::string raw;      // the cell read back with --csv-raw
  };
  const Row rows[] = {
      {"a quote and no comma", "say \"hi\"", "say \"hi\"", "say \"hi\""},
      {"a comma", "a,b", "a,b", "a,b"},
      {"a formula", "=1+1", "'=1+1", "=1+1"},
      {"a plus", "+x", "'+x", "+x"},
      {"a minus", "-x", "'-x", "-x"},
      {"an at sign", "@x", "'@x", "@x"},
      {"an equals sign inside", "x=1", "x=1", "x=1"},
      {"a NUL", std::string("a\0b", 3), "a\\x00b", std::string("a\0b", 3)},
      {"an escape sequence", "\x1B[2J", "\\x1B[2J", "\x1B[2J"},
      {"a TAB inside", "tab\there", "tab\\x09here", "tab\there"},
      {"an 8-bit byte", "caf\xE9", "caf\xC3\xA9", "caf\xC3\xA9"},
  };
  TemporaryFolder scratch;
  std::string cases;
  for (const Row& row : rows) cases += "case " + row.name + "\n";
  const std::string casesPath = scratch.Write("cases.txt", cases);
  const std::string submission = kExample + "submissions/right.kvn";
  for (const bool raw : {false, true}) {
    SCOPED_TRACE(raw ? "--csv-raw" : "guarded");
    const std::string csv = scratch / "report.csv";
    std::vector<std::string> args = {"grade", "--cases", casesPath, "--csv", csv, submission};
    if (raw) args.push_back("--csv-raw");
    const CliResult graded = RunCliWith(args);
    EXPECT_LE(graded.status, 1) << graded.err;
    const std::vector<std::vector<std::string>> records = ReadCsv(ReadBytes(csv));
    ASSERT_EQ(records.size(), 2U);
    ASSERT_EQ(records[0].size(), 2 + std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
      EXPECT_EQ(records[0][2 + i], raw ? rows[i].raw : rows[i].guarded) << rows[i].what;
    }
    EXPECT_EQ(records[1][0], submission);
  }
}

// A cases file read line by line: each kind of line, comments anywhere, answers kept as
// written.
TEST(Grade, CasesFileGivesNamesAnswersValuesAndVerdicts) {
  const std::vector<std::string> lines = {
      "# a comment before the first case",
      "case first one",
      "  answer 12",
      "answer",      // the empty answer
      "answer  1 ",  // blanks after the keyword's own one are part of the answer
      "c = 13",
      "  # an indented comment",
      "d=-5",
      "e = 3333.0000.0000.0000.0000.0011.",
      "verdict ended-with-errors",
      "",
      "case second",
  };
  const CasesFileRead read = ParseCasesLines(lines, "cases.txt");
  ASSERT_TRUE(read.ok) << read.error;
  ASSERT_EQ(read.cases.size(), 2U);
  const GradeCase& first = read.cases[0];
  EXPECT_EQ(first.name, "first one");
  EXPECT_EQ(first.line, 2);
  EXPECT_EQ(first.answers, std::vector<std::string>({"12", "", " 1 "}));
  ASSERT_EQ(first.values.size(), 3U);
  EXPECT_EQ(first.values[0].letter, 'c');
  EXPECT_FALSE(first.values[0].exactCell);
  EXPECT_EQ(FormatQuaternary(first.values[1].bytes), "3333.0000.0000.0000.0000.0011.");
  EXPECT_TRUE(first.values[2].exactCell);
  EXPECT_EQ(first.verdict, RunVerdict::kEndedWithErrors);
  EXPECT_TRUE(read.cases[1].answers.empty());
  EXPECT_FALSE(read.cases[1].verdict.has_value());
}

// Values as a case writes them: decimal or a Watch value cell, nothing else.
TEST(Grade, ExpectedValueForms) {
  struct Row {
    const char* text;
    const char* cell;  // the value's Watch cell; null when the text is refused
    bool exact;
  };
  const Row rows[] = {
      {"13", "0000.0000.0000.0000.0000.0031.", false},
      {"-5", "3333.0000.0000.0000.0000.0011.", false},
      {"-0", "0000.0000.0000.0000.0000.0000.", false},
      {"1099511627775", "0000.3333.3333.3333.3333.3333.", false},  // the largest magnitude
      {"0000.0000.0000.0000.0000.0031.", "0000.0000.0000.0000.0000.0031.", true},
      {"3333.0000.0000.0000.0000.0000.", "3333.0000.0000.0000.0000.0000.", true},  // -0
      {"1099511627776", nullptr, false},                                           // 41 bits
      {"1x", nullptr, false},                                                      // not a number
      {"0x1F", nullptr, false},                                                    // no other radix
      {"", nullptr, false},                                                        // nothing
      {"0000.0000.0000.0000.0000.0031", nullptr, false},   // the last dot missing
      {"0000.0000.0000.0000.0000.0041.", nullptr, false},  // 4 is no base-4 digit
      {"1111.0000.0000.0000.0000.0001.", nullptr, false},  // a sign group neither 0 nor 3
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    std::string whyNot;
    const std::optional<ExpectedValue> value = ParseExpectedValue(row.text, whyNot);
    ASSERT_EQ(value.has_value(), row.cell != nullptr) << whyNot;
    if (!value) {
      EXPECT_FALSE(whyNot.empty());
      continue;
    }
    EXPECT_EQ(FormatQuaternary(value->bytes), row.cell);
    EXPECT_EQ(value->exactCell, row.exact);
  }
}

// A malformed cases file names its first wrong line; nothing after it is read.
TEST(Grade, MalformedCasesFileNamesTheLine) {
  struct Row {
    std::vector<std::string> lines;
    const char* error;
  };
  const Row rows[] = {
      {{}, "cases.txt:1: the file holds no case"},
      {{"# only a comment"}, "cases.txt:1: the file holds no case"},
      {{"answer 1"}, "cases.txt:1: 'answer 1' stands before the first case"},
      {{"case"}, "cases.txt:1: a case needs a name"},
      {{"case a", "case a"}, "cases.txt:2: the case name 'a' is used already on line 1"},
      {{"case a", "", "ab = 1"}, "cases.txt:3: 'ab' is not a variable"},
      {{"case a", "C = 1"}, "cases.txt:2: 'C' is not a variable"},
      {{"case a", "c = 1", "c = 2"}, "cases.txt:3: c has a value already on line 2"},
      {{"case a", "c = twelve"}, "cases.txt:2: the value of c: 'twelve' is not a number"},
      {{"case a", "c = 99999999999999"}, "cases.txt:2: the value of c: '99999999999999' is too"},
      {{"case a", "verdict done"}, "cases.txt:2: 'done' is not a verdict"},
      {{"case a", "verdict ended", "verdict ended"},
       "cases.txt:3: the case has a verdict already on line 2"},
      {{"case a", "answers 1 2"}, "cases.txt:2: 'answers 1 2' is not a line of a cases file"},
  };
  for (const Row& row : rows) {
    const CasesFileRead read = ParseCasesLines(row.lines, "cases.txt");
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error.rfind(row.error, 0), 0U) << read.error;
  }
}

// A file may hold kMaxCases cases and no more: the case past them is malformed, with its line.
TEST(Grade, CasesBeyondTheLimitAreMalformed) {
  std::vector<std::string> lines;
  for (std::size_t i = 1; i <= kMaxCases; ++i) lines.push_back("case " + std::to_string(i));
  EXPECT_TRUE(ParseCasesLines(lines, "cases.txt").ok);
  lines.emplace_back("case one too many");
  const CasesFileRead read = ParseCasesLines(lines, "cases.txt");
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.error, "cases.txt:" + std::to_string(kMaxCases + 1) +
                            ": the file holds more than " + std::to_string(kMaxCases) + " cases");
}

// Bad input: each a clear message; what stops the command stops it before anything is
// graded, and what concerns one submission leaves the others graded.
TEST(Grade, BadInputGivesAClearMessage) {
  TemporaryFolder scratch;
  const std::string right = kExample + "submissions/right.kvn";
  const std::string malformed = scratch.Write("malformed.txt", "case a\nanswer 1\nc is 1\n");
  const std::string notNumber = scratch.Write("nan.txt", "case a\nm = 0x10\n");
  const std::string undeclared =
      scratch.Write("undeclared.txt", "case a\nanswer 3\nanswer 1\nz = 0\ncase b\nanswer 1\n");
  const std::string failing = kExample + "submissions/missing_semicolon.kvn";
  const std::string emptyFolder = scratch / "empty";
  fs::create_directories(emptyFolder);
  const std::string absent = scratch / "absent.kvn";
  struct Row {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string err;  // a part of standard error
    bool graded;      // whether the right submission appears in the table
  };
  const Row rows[] = {
      {"no cases option", {"grade", right}, 2, "grade: --cases CASES is needed", false},
      {"no file", {"grade", "--cases", kCases}, 2, "grade: no FILE given", false},
      {"missing cases file",
       {"grade", "--cases", absent, right},
       2,
       "korvane-cli: cases file " + absent + ": no such file or folder\n",
       false},
      {"malformed cases file",
       {"grade", "--cases", malformed, right},
       2,
       "korvane-cli: " + malformed + ":3: 'c is 1' is not a line",
       false},
      {"value not a number",
       {"grade", "--cases", notNumber, right},
       2,
       notNumber + ":2: the value of m: '0x10' is not a number",
       false},
      {"reference failing its check",
       {"grade", "--cases", kCases, "--reference", failing, right},
       2,
       "grade: the reference " + failing +
           " fails Syntax Check at stage 4: ERROR#22: LINE#03 VARIABLE:_ "
           "DESCRIPTION:SEMICOLON_EXPECTED\n",
       false},
      {"reference that does not end",
       {"grade", "--cases", kCases, "--reference", kReference, "--max-presses", "3", right},
       2,
       "grade: the reference " + kReference +
           " does not end its run on case 'a is larger' ('press-limit')\n",
       false},
      {"report in a missing folder",
       {"grade", "--cases", kCases, "--junit", scratch / "no/such/report.xml", right},
       2,
       "grade: --junit " + (scratch / "no/such/report.xml") + ": no such folder",
       false},
      {"empty folder",
       {"grade", "--cases", kCases, "--reference", kReference, emptyFolder, right},
       2,
       "korvane-cli: " + emptyFolder + ": there is no .kvn file in the folder\n",
       true},
      {"submission that cannot be read",
       {"grade", "--cases", kCases, "--reference", kReference, absent, right},
       2,
       "korvane-cli: " + absent + ": no such file or folder\n",
       true},
      {"case naming an undeclared variable", {"grade", "--cases", undeclared, right}, 1, "", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const CliResult result = RunCliWith(row.args);
    EXPECT_EQ(result.status, row.status) << result.err;
    EXPECT_NE(result.err.find(row.err), std::string::npos) << result.err;
    EXPECT_EQ(result.out.find(right) != std::string::npos, row.graded) << result.out;
  }
  const std::vector<json> undeclaredCase =
      GradeRecords(RunCliWith({"grade", "--json", "--cases", undeclared, right}).out);
  ASSERT_EQ(undeclaredCase.size(), 1U);
  const json& cases = undeclaredCase[0].at("cases");
  EXPECT_EQ(cases[0].at("problems"),
            json::array({"z is not declared, expected 0 (0000.0000.0000.0000.0000.0000.)"}));
  EXPECT_EQ(cases[0].at("got").at("variables")[0].at("base4"), nullptr);
  EXPECT_EQ(cases[1].at("passed"), true);
  EXPECT_EQ(undeclaredCase[0].at("score"), 0.5);
}

// compare: the first difference of one program from a reference on the same answers.
TEST(Grade, CompareNamesTheFirstDifference) {
  TemporaryFolder scratch;
  const std::string answers = scratch.Write("answers.txt", "3\n1\n");
  // The product never computed: p is neither declared nor assigned.
  const std::string noProduct =
      scratch.Write("no_product.kvn",
                    "var a,b,m,s;\nbegin\nreadln(a,b);\ns:=a+b;\nif\na>b\nthen\nm:=a\n"
                    "else\nm:=b;\nend.\n");
  // The sum stored once more before the end: the same final values, one assignment more.
  const std::string sumTwice =
      scratch.Write("sum_twice.kvn",
                    "var a,b,m,p,s;\nbegin\nreadln(a,b);\ns:=a+b;\np:=s shl 10;\nif\na>b\n"
                    "then\nm:=a\nelse\nm:=b;\ns:=b+a;\nend.\n");
  const std::string brokenName = scratch / "bad\nname.kvn";
  fs::copy_file(kExample + "submissions/missing_semicolon.kvn", brokenName);
  struct Row {
    const char* what;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string lastLine;
  };
  const Row rows[] = {
      {"agreeing program, answers on standard input",
       {"compare", kReference, kExample + "submissions/right.kvn"},
       "3\n1\n",
       0,
       "no difference: every variable of the reference took the same values in the same order"},
      {"wrong branch",
       {"compare", "--answers", answers, kReference, kExample + "submissions/wrong_branch.kvn"},
       "",
       1,
       "first difference: m took 1 (0000.0000.0000.0000.0000.0001.) at line #08, expected 3 "
       "(0000.0000.0000.0000.0000.0003.)"},
      {"an assignment made once more",
       {"compare", "--answers", answers, kReference, sumTwice},
       "",
       1,
       "first difference: s took 4 (0000.0000.0000.0000.0000.0010.) at line #11, where the "
       "reference gave it no further value"},
      {"an assignment left out",
       {"compare", "--answers", answers, kReference, noProduct},
       "",
       1,
       "first difference: p never took 64 (0000.0000.0000.0000.0000.1000.), the reference's "
       "next value"},
      {"failing Syntax Check",
       {"compare", kReference, kExample + "submissions/missing_semicolon.kvn"},
       "3\n1\n",
       1,
       kExample + "submissions/missing_semicolon.kvn: the program fails Syntax Check at stage 4: "
                  "ERROR#22: LINE#03 VARIABLE:_ DESCRIPTION:SEMICOLON_EXPECTED"},
      // a line break in the name would end the line: it is shown escaped
      {"a name with a line break",
       {"compare", kReference, brokenName},
       "3\n1\n",
       1,
       scratch / "bad\\x0Aname.kvn" +
           ": the program fails Syntax Check at stage 4: ERROR#22: LINE#03 VARIABLE:_ "
           "DESCRIPTION:SEMICOLON_EXPECTED"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const CliResult result = RunCliWith(row.args, row.input);
    EXPECT_EQ(result.status, row.status) << result.err;
    const std::vector<std::string> lines = SplitLines(result.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), row.lastLine);
  }
  const std::vector<json> object =
      JsonLines(RunCliWith({"compare", "--json", "--answers", answers, kReference,
                            kExample + "submissions/wrong_branch.kvn"})
                    .out);
  ASSERT_EQ(object.size(), 1U);
  EXPECT_EQ(object[0].at("firstDifference"),
            json::parse(R"({"variable":"m","line":8,)"
                        R"("got":{"base4":"0000.0000.0000.0000.0000.0001.","decimal":1},)"
                        R"("expected":{"base4":"0000.0000.0000.0000.0000.0003.","decimal":3}})"));
  EXPECT_EQ(RunCliWith({"compare", kReference}).status, 2);
  EXPECT_EQ(
      RunCliWith({"compare", kExample + "submissions/missing_semicolon.kvn", kReference}, "3\n1\n")
          .status,
      2);
}

// The usage text and the manual page describe both commands and every option.
TEST(Grade, HelpAndManualPageDescribeGrading) {
  const std::string help = RunCliWith({"--help"}).out;
  std::string page = ReadBytes(kSource + "/cli/korvane-cli.1");
  for (std::size_t at; (at = page.find("\\-")) != std::string::npos;) page.erase(at, 1);
  for (const char* word : {"grade", "compare", "--cases", "--reference", "--junit", "--csv",
                           "--max-presses", "--answers"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
    EXPECT_NE(page.find(word), std::string::npos) << word;
  }
  for (const char* word :
       {"\n.BI \"case \" NAME\n", "\n.BI \"answer \" TEXT\n", "\n.BI \"verdict \" NAME\n",
        "firstDifference", "score", "testsuite", "first difference"}) {
    EXPECT_NE(page.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace korvane
