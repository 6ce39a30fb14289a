// SPDX-License-Identifier: MIT
// The reports of grade in the formats of the grading platforms, each checked by a real
// consumer where one is installed (xmllint with Ant's and Jenkins' JUnit schemas, Perl's
// prove) and field by field against the JSON of the same grading; the example autograder on
// a folder laid out as its platform lays it out; and grade's memory, which must not grow with
// the number of submissions.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/cli_run.h"
#include "tests/test_support.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kSource = KORVANE_SOURCE_DIR;
const std::string kExample = kSource + "/examples/grading/";
const std::string kReference = kExample + "reference.kvn";

// Cases whose names need escaping in every format: a comma and quotes, XML's and HTML's
// characters, TAP's '#' and '\', an 8-bit letter and a control byte.
const std::string kOddCases =
    "case a is larger\nanswer 3\nanswer 1\n"
    "case big, \"quoted\" & <marked> #1 \\ x\nanswer 2\nanswer 13\n"
    "case caf\xE9\x01\nanswer 2\nanswer 2\n";

// What a shell command line gave: its exit status and its standard output.
struct Ran {
  int status = -1;
  std::string out;
};

Ran RunShell(const std::string& command) {
  Ran ran;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return ran;
  std::array<char, 4096> buffer{};
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    ran.out.append(buffer.data(), got);
  }
  const int status = ::pclose(pipe);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

// `text` quoted for the shell.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool HasCommand(const std::string& name) {
  return RunShell("command -v " + name + " >/dev/null 2>&1").status == 0;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// One grading of the example's submissions, a missing file and a folder without programs on
// the odd cases, with every report asked for: its JSON records, one per submission, and the
// folder holding the reports.
class GradeFormats : public ::testing::Test {
 protected:
  void SetUp() override {
    cases_ = scratch_.Write("cases.txt", kOddCases);
    fs::create_directories(scratch_.path() / "empty");
    fs::create_directories(scratch_.path() / "gradescope");
    submissions_ = {kExample + "submissions/right.kvn", kExample + "submissions/wrong_branch.kvn",
                    kExample + "submissions/missing_semicolon.kvn", scratch_ / "absent.kvn",
                    scratch_ / "empty"};
    std::vector<std::string> args = {"grade",        "--json",
                                     "--cases",      cases_,
                                     "--reference",  kReference,
                                     "--junit",      Report("junit.xml"),
                                     "--tap",        Report("report.tap"),
                                     "--gradescope", scratch_ / "gradescope"};
    args.insert(args.end(), submissions_.begin(), submissions_.end());
    const CliResult graded = RunCliWith(args);
    ASSERT_EQ(graded.status, 2) << graded.err;  // the two unreadable ones; the rest graded
    for (const std::string& line : Lines(graded.out)) records_.push_back(json::parse(line));
    ASSERT_EQ(records_.size(), submissions_.size() + 1);  // and the summary
    records_.pop_back();
  }

  std::string Report(const std::string& name) const { return scratch_ / name; }

  // The names of the cases as the JSON gives them (UTF-8).
  std::vector<std::string> CaseNames() const {
    return {"a is larger", "big, \"quoted\" & <marked> #1 \\ x", "caf\xC3\xA9\x01"};
  }

  TemporaryFolder scratch_;
  std::string cases_;
  std::vector<std::string> submissions_;
  std::vector<json> records_;
};

TEST_F(GradeFormats, JUnitIsValidAgainstTheSchemasOfAntAndJenkins) {
  const fs::path schemas = KORVANE_JUNIT_SCHEMAS;
  if (!HasCommand("xmllint") || !fs::exists(schemas / "JUnit.xsd")) {
    GTEST_SKIP() << "xmllint or the schemas in " << schemas
                 << " are missing (scripts/test.sh installs and fetches them)";
  }
  for (const char* schema : {"JUnit.xsd", "jenkins-junit.xsd"}) {
    const Ran valid = RunShell("xmllint --noout --schema " + Quoted((schemas / schema).string()) +
                               " " + Quoted(Report("junit.xml")) + " 2>&1");
    EXPECT_EQ(valid.status, 0) << schema << ":\n" << valid.out;
  }
}

// The TAP report read by prove (with its version line read as 13: Test::Harness 3.44 knows no
// later version, and the report uses nothing TAP 14 added) and line by line.
TEST_F(GradeFormats, TapIsReadByProveAndAgreesWithTheJson) {
  const std::vector<std::string> tap = Lines(ReadBytes(Report("report.tap")));
  ASSERT_FALSE(tap.empty());
  EXPECT_EQ(tap.front(), "TAP version 14");
  const std::size_t points = submissions_.size() * CaseNames().size();
  EXPECT_EQ(tap.back(), "1.." + std::to_string(points));

  std::size_t failed = 0;
  std::size_t number = 0;
  const std::regex point(R"(^(not )?ok (\d+) - (.*)$)");
  std::size_t line = 1;
  for (std::size_t s = 0; s < submissions_.size(); ++s) {
    const json& record = records_[s];
    SCOPED_TRACE(submissions_[s]);
    for (std::size_t c = 0; c < CaseNames().size(); ++c) {
      ASSERT_LT(line, tap.size());
      std::smatch match;
      ASSERT_TRUE(std::regex_match(tap[line], match, point)) << tap[line];
      EXPECT_EQ(std::stoul(match[2]), ++number);
      // '#' and '\' escaped, the control byte as the paths are shown.
      std::string name = CaseNames()[c];
      name = std::regex_replace(name, std::regex(R"([#\\])"), R"(\$&)");
      name = std::regex_replace(name, std::regex("\x01"), R"(\\x01)");
      EXPECT_EQ(match[3].str(), submissions_[s] + ": " + name);
      const bool passed =
          record.at("stage") == "run" && record.at("cases")[c].at("passed").get<bool>();
      EXPECT_EQ(!match[1].matched, passed);
      ++line;
      if (passed) continue;
      ++failed;
      ASSERT_LT(line + 2, tap.size());
      EXPECT_EQ(tap[line], "  ---");
      std::string message =
          record.at("stage") == "unreadable"
              ? "the file cannot be read: " + record.at("reason").get<std::string>()
          : record.at("stage") == "check"
              ? "the program fails Syntax Check at stage " +
                    std::to_string(record.at("failedStage").get<int>()) + ": " +
                    record.at("firstError").get<std::string>()
              : record.at("cases")[c].at("problems")[0].get<std::string>();
      EXPECT_EQ(tap[line + 1], "  message: " + json(message).dump());
      EXPECT_EQ(tap[line + 2], "  severity: fail");
      while (line < tap.size() && tap[line] != "  ...") ++line;
      ++line;
    }
  }
  EXPECT_EQ(line + 1, tap.size());  // the plan

  if (!HasCommand("prove")) GTEST_SKIP() << "prove is not installed";
  const std::string version13 = Report("report13.tap");
  std::string bytes = ReadBytes(Report("report.tap"));
  WriteBytes(version13, "TAP version 13" + bytes.substr(bytes.find('\n')));
  const Ran proved = RunShell("prove -e cat " + Quoted(version13) + " 2>&1");
  EXPECT_EQ(proved.status, 1) << proved.out;  // some points fail
  EXPECT_NE(proved.out.find("Tests: " + std::to_string(points) +
                            " Failed: " + std::to_string(failed) + ")"),
            std::string::npos)
      << proved.out;
  EXPECT_EQ(proved.out.find("Parse errors"), std::string::npos) << proved.out;

  // Only passed points: prove is content.
  const std::string passing = Report("passing.tap");
  const CliResult right = RunCliWith({"grade", "--cases", cases_, "--reference", kReference,
                                      "--tap", passing, kExample + "submissions/right.kvn"});
  EXPECT_EQ(right.status, 0) << right.err;
  bytes = ReadBytes(passing);
  WriteBytes(passing, "TAP version 13" + bytes.substr(bytes.find('\n')));
  const Ran content = RunShell("prove -e cat " + Quoted(passing) + " 2>&1");
  EXPECT_EQ(content.status, 0) << content.out;
  EXPECT_NE(content.out.find("All tests successful"), std::string::npos) << content.out;
}

// The TAP report read by node-tap's parser, which knows TAP 14, in its strict mode: every
// point, its name with the escapes undone and its YAML diagnostics, against the JSON.
TEST_F(GradeFormats, TapIsReadByATap14ParserAndAgreesWithTheJson) {
  const fs::path parser = KORVANE_TAP_PARSER;
  if (!HasCommand("node") || !fs::exists(parser)) {
    GTEST_SKIP() << "node or " << parser << " is missing (scripts/test.sh fetches it)";
  }
  const Ran parsed = RunShell("node " + Quoted(parser.string()) + " --strict -j 0 < " +
                              Quoted(Report("report.tap")));
  EXPECT_EQ(parsed.status, 1);  // some points fail
  const json events = json::parse(parsed.out);
  std::vector<json> asserts;
  json version;
  json complete;
  for (const json& event : events) {
    if (event[0] == "version") version = event[1];
    if (event[0] == "assert") asserts.push_back(event[1]);
    if (event[0] == "complete") complete = event[1];
  }
  EXPECT_EQ(version, 14);
  const std::size_t cases = CaseNames().size();
  ASSERT_EQ(asserts.size(), submissions_.size() * cases);
  std::size_t failed = 0;
  for (std::size_t s = 0; s < submissions_.size(); ++s) {
    SCOPED_TRACE(submissions_[s]);
    const json& record = records_[s];
    for (std::size_t c = 0; c < cases; ++c) {
      const json& point = asserts[s * cases + c];
      std::string name = CaseNames()[c];
      name = std::regex_replace(name, std::regex("\x01"), R"(\x01)");
      EXPECT_EQ(point.at("id"), s * cases + c + 1);
      EXPECT_EQ(point.at("name"), submissions_[s] + ": " + name);
      const bool passed =
          record.at("stage") == "run" && record.at("cases")[c].at("passed").get<bool>();
      EXPECT_EQ(point.at("ok"), passed);
      if (passed) continue;
      ++failed;
      const json& diag = point.at("diag");
      EXPECT_EQ(diag.at("severity"), "fail");
      if (record.at("stage") != "run") continue;
      const json& graded = record.at("cases")[c];
      EXPECT_EQ(diag.at("message"), graded.at("problems")[0]);
      EXPECT_EQ(diag.at("problems"), graded.at("problems"));
      const json& difference = graded.at("firstDifference");
      if (difference.is_null()) {
        EXPECT_TRUE(diag.at("firstDifference").is_null());
      } else {
        EXPECT_EQ(diag.at("firstDifference").get<std::string>().substr(0, 1),
                  difference.at("variable"));
      }
    }
  }
  EXPECT_EQ(complete.at("count"), asserts.size());
  EXPECT_EQ(complete.at("fail"), failed);
}

TEST_F(GradeFormats, GradescopeResultsAgreeWithTheJsonFieldByField) {
  for (std::size_t s = 0; s < submissions_.size(); ++s) {
    SCOPED_TRACE(submissions_[s]);
    const json& record = records_[s];
    std::string name = submissions_[s].substr(1);  // without the leading '/'
    std::replace(name.begin(), name.end(), '/', '_');
    const fs::path file = scratch_.path() / "gradescope" / (name + ".json");
    ASSERT_TRUE(fs::exists(file));
    const json results = json::parse(ReadBytes(file));
    // Only the fields of the platform's format.
    std::set<std::string> keys;
    for (const auto& [key, value] : results.items()) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"score", "execution_time", "output", "tests"}));
    EXPECT_TRUE(results.at("execution_time").is_number());
    ASSERT_EQ(results.at("tests").size(), CaseNames().size());
    int passed = 0;
    for (std::size_t c = 0; c < CaseNames().size(); ++c) {
      const json& test = results.at("tests")[c];
      EXPECT_EQ(test.at("name"), CaseNames()[c]);
      EXPECT_EQ(test.at("max_score"), 1);
      EXPECT_EQ(test.at("visibility"), "visible");
      const bool ok = record.at("stage") == "run" && record.at("cases")[c].at("passed").get<bool>();
      passed += ok ? 1 : 0;
      EXPECT_EQ(test.at("score"), ok ? 1 : 0);
      EXPECT_EQ(test.at("status"), ok ? "passed" : "failed");
      const std::string output = test.at("output");
      if (ok) {
        EXPECT_EQ(output, "");
      } else if (record.at("stage") == "run") {
        const json& difference = record.at("cases")[c].at("firstDifference");
        EXPECT_NE(output.find(record.at("cases")[c].at("problems")[0].get<std::string>()),
                  std::string::npos);
        EXPECT_EQ(output.find("first difference: ") != std::string::npos, !difference.is_null())
            << output;
      }
    }
    EXPECT_EQ(results.at("score"), passed);
    const std::string output = results.at("output");
    if (record.at("stage") == "unreadable") {
      EXPECT_EQ(output, "the file cannot be read: " + record.at("reason").get<std::string>());
    } else if (record.at("stage") == "check") {
      EXPECT_NE(output.find(record.at("firstError").get<std::string>()), std::string::npos);
    } else {
      EXPECT_EQ(output, std::to_string(passed) + " of 3 cases passed");
    }
  }
}

TEST_F(GradeFormats, GradescopeFileOrFolder) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    std::string target;
    int status;
    std::string err;
  };
  const std::string right = kExample + "submissions/right.kvn";
  const std::string wrong = kExample + "submissions/wrong_branch.kvn";
  const Case cases[] = {
      // One submission, one file.
      {"a file", {right}, Report("results.json"), 0, ""},
      // Several need a folder; nothing is graded.
      {"a file for two",
       {right, wrong},
       Report("results2.json"),
       2,
       "korvane-cli: grade: --gradescope " + Report("results2.json") +
           ": 2 submissions need a folder, one results file each (try korvane-cli --help)\n"},
      // A file that cannot be created stops the command before anything is graded.
      {"a file where none can be",
       {right},
       scratch_ / "absent/results.json",
       2,
       "korvane-cli: grade: --gradescope " + scratch_ / "absent/results.json" + ": "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"grade",    "--cases",      cases_,  "--reference",
                                     kReference, "--gradescope", c.target};
    args.insert(args.end(), c.files.begin(), c.files.end());
    const CliResult graded = RunCliWith(args);
    EXPECT_EQ(graded.status, c.status);
    EXPECT_EQ(graded.err.substr(0, c.err.size()), c.err);
    EXPECT_EQ(fs::exists(c.target), c.status == 0);
    // A target it cannot take stops the command before anything is graded: no table.
    EXPECT_EQ(graded.out.empty(), c.status != 0) << graded.out;
    if (c.status == 0) {
      EXPECT_EQ(json::parse(ReadBytes(c.target)).at("score"), 3);
    }
  }
}

TEST_F(GradeFormats, CodeRunnerTakesOnlyItsFieldsAndAgreesWithTheJson) {
  std::vector<std::string> args = {"grade", "--coderunner", "--cases",
                                   cases_,  "--reference",  kReference};
  args.insert(args.end(), submissions_.begin(), submissions_.end());
  const CliResult graded = RunCliWith(args);
  EXPECT_EQ(graded.status, 2);
  const std::vector<std::string> lines = Lines(graded.out);
  ASSERT_EQ(lines.size(), submissions_.size());
  for (std::size_t s = 0; s < submissions_.size(); ++s) {
    SCOPED_TRACE(submissions_[s]);
    const json& record = records_[s];
    const json result = json::parse(lines[s]);
    std::set<std::string> keys;
    for (const auto& [key, value] : result.items()) keys.insert(key);
    std::set<std::string> expected = {"fraction", "testresults"};
    if (record.at("stage") != "run") expected.insert("prologuehtml");
    EXPECT_EQ(keys, expected);
    EXPECT_DOUBLE_EQ(result.at("fraction").get<double>(),
                     record.at("score").is_null() ? 0.0 : record.at("score").get<double>());
    const json& rows = result.at("testresults");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], json::array({"iscorrect", "Test", "Expected", "Got", "ishidden"}));
    ASSERT_EQ(rows.size() - 1, record.at("cases").size());
    for (std::size_t c = 1; c < rows.size(); ++c) {
      EXPECT_EQ(rows[c][0], record.at("cases")[c - 1].at("passed"));
      EXPECT_EQ(rows[c][1], CaseNames()[c - 1]);
      EXPECT_EQ(rows[c][4], false);
    }
    if (record.at("stage") == "check") {
      EXPECT_EQ(result.at("prologuehtml"), "<p>the program fails Syntax Check at stage 4: " +
                                               record.at("firstError").get<std::string>() + "</p>");
    }
  }
  // The case names reach the HTML-free cells as they are; the prologue escapes.
  const CliResult both = RunCliWith(
      {"grade", "--coderunner", "--json", "--cases", cases_, kExample + "submissions/right.kvn"});
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.err,
            "korvane-cli: grade: --json and --coderunner both write standard output (try "
            "korvane-cli --help)\n");
}

// run_autograder of the example on a folder laid out as the platform lays it out, for the
// kinds of submission a student makes.
TEST(Autograder, RunsOnThePlatformsLayout) {
  struct Case {
    const char* what;
    std::vector<std::string> submitted;  // files of the grading example
    int score;
    std::string output;  // the beginning of the top-level output
  };
  const Case cases[] = {
      {"right", {"submissions/right.kvn"}, 4, "4 of 4 cases passed"},
      {"wrong", {"submissions/wrong_branch.kvn"}, 1, "1 of 4 cases passed"},
      {"broken",
       {"submissions/missing_semicolon.kvn"},
       0,
       "the program fails Syntax Check at stage 4: ERROR#22"},
      {"nothing", {}, 0, "Submit exactly one .kvn file: this submission has 0."},
      {"two",
       {"submissions/right.kvn", "reference.kvn"},
       0,
       "Submit exactly one .kvn file: this submission has 2."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder root;
    for (const char* file : {"cases.txt", "reference.kvn"}) {
      root.Write(std::string("source/") + file, ReadBytes(kExample + file));
    }
    fs::create_directories(root.path() / "submission");
    for (const std::string& file : c.submitted) {
      root.Write("submission/" + fs::path(file).filename().string(), ReadBytes(kExample + file));
    }
    const std::string cli = fs::path(KORVANE_CLI_PATH).parent_path().string();
    const Ran ran = RunShell(
        "PATH=" + Quoted(cli) + ":\"$PATH\" AUTOGRADER_ROOT=" + Quoted(root.path().string()) +
        " sh " + Quoted(kSource + "/examples/autograder/run_autograder") + " >/dev/null 2>&1");
    EXPECT_EQ(ran.status, 0);
    const json results = json::parse(ReadBytes(root.path() / "results/results.json"));
    EXPECT_EQ(results.at("score"), c.score);
    EXPECT_EQ(results.at("output").get<std::string>().substr(0, c.output.size()), c.output);
    EXPECT_EQ(results.at("tests").size(), c.submitted.size() == 1 ? 4U : 0U);
  }
}

// grade keeps no submission: from 1,000 to 8,000 small submissions, with the table and the
// report files, its peak memory grows only by the list of the files and the 4 MiB of the
// table's failed-case lines kept before they move to a temporary file (when every result was
// kept to the end, it grew by 16 KiB a submission).
TEST(GradeMemory, PeakDoesNotGrowWithTheSubmissions) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "peak memory under the address sanitizer is the sanitizer's";
#endif
  TemporaryFolder scratch;
  const std::string cases = scratch.Write("cases.txt", kOddCases);
  const std::string program = ReadBytes(kExample + "submissions/wrong_branch.kvn");
  const auto peakKiB = [&](int submissions) {
    const std::string folder = "s" + std::to_string(submissions);
    for (int i = 0; i < submissions; ++i) {
      scratch.Write(folder + "/g" + std::to_string(i / 500) + "/p" + std::to_string(i) + ".kvn",
                    program);
    }
    const std::string report = scratch / "peak";
    const Ran ran = RunShell(
        Quoted(KORVANE_PEAK_MEMORY_PATH) + " " + Quoted(report) + " " + Quoted(KORVANE_CLI_PATH) +
        " grade --cases " + Quoted(cases) + " --reference " + Quoted(kReference) + " --junit " +
        Quoted(scratch / "r.xml") + " --csv " + Quoted(scratch / "r.csv") + " --tap " +
        Quoted(scratch / "r.tap") + " " + Quoted(scratch / folder) + " >/dev/null 2>&1");
    EXPECT_EQ(ran.status, 1);  // every submission fails a case
    return std::stol(ReadBytes(report));
  };
  const long few = peakKiB(1000);
  const long many = peakKiB(8000);
  EXPECT_LT(many - few, 8 * 1024) << few << " KiB at 1,000, " << many << " KiB at 8,000";
}

}  // namespace
}  // namespace korvane
