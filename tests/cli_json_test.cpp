// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/session_steps.h"
#include "language/error_explanations.h"
#include "tests/cli_run.h"
#include "tests/program_cases.h"
#include "tests/test_support.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kSource = KORVANE_SOURCE_DIR;
const std::string kHello = kSource + "/examples/hello.kvn";
const std::string kBroken = kSource + "/examples/broken.kvn";

// The lines of `text`, each ended by LF, without their LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "the output does not end with a line end";
  return lines;
}

// Every line of `out` parsed as one JSON object; a line that is not valid JSON (including
// text that is not valid UTF-8) fails the test and is left out.
std::vector<json> JsonLines(const std::string& out) {
  std::vector<json> objects;
  for (const std::string& line : Lines(out)) {
    json object = json::parse(line, nullptr, /*allow_exceptions=*/false);
    EXPECT_FALSE(object.is_discarded()) << "not valid JSON: " << line;
    EXPECT_TRUE(object.is_object()) << line;
    if (!object.is_discarded()) objects.push_back(std::move(object));
  }
  return objects;
}

// The records of the files in `out`: every JSON line but the last, which must be the summary
// record.
std::vector<json> FileRecords(const std::string& out) {
  std::vector<json> objects = JsonLines(out);
  if (objects.empty() || !objects.back().contains("summary")) {
    ADD_FAILURE() << "no summary record at the end: " << out;
    return objects;
  }
  objects.pop_back();
  return objects;
}

// The only file record of `out`; an empty object (and a failure) when there is not exactly one.
json OnlyJsonLine(const std::string& out) {
  std::vector<json> objects = FileRecords(out);
  EXPECT_EQ(objects.size(), 1U) << out;
  return objects.size() == 1 ? objects[0] : json::object();
}

// The 8-bit bytes a JSON string stands for: each character is the byte of its code point, so
// only characters up to U+00FF are expected.
std::string Latin1Bytes(const json& text) {
  const std::string utf8 = text.get<std::string>();
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes.push_back(static_cast<char>(lead));
    } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[++i]);
      bytes.push_back(static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F)));
    } else {
      ADD_FAILURE() << "a character beyond U+00FF in " << utf8;
    }
  }
  return bytes;
}

// The JSON "log" array as the log lines it stands for.
std::vector<std::string> LogOf(const json& object) {
  std::vector<std::string> lines;
  for (const json& line : object.at("log")) lines.push_back(Latin1Bytes(line));
  return lines;
}

// The keys of a JSON object.
std::set<std::string> KeysOf(const json& object) {
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

// The value a Watch cell shows, worked out digit by digit: the sign group 0000 or 3333 and
// twenty base-4 digits of magnitude.
long long DecimalOfWatchCell(const std::string& cell) {
  std::string digits;
  for (const char c : cell) {
    if (c != '.') digits.push_back(c);
  }
  EXPECT_EQ(digits.size(), 24U) << cell;
  long long magnitude = 0;
  for (std::size_t i = 4; i < digits.size(); ++i) magnitude = magnitude * 4 + (digits[i] - '0');
  return digits.starts_with("3333") ? -magnitude : magnitude;
}

// One error line as a JSON error object should give it.
struct ExpectedError {
  int code;
  std::string name;
  std::optional<int> line;
  std::optional<std::string> variable;
};

void ExpectErrors(const json& errors, const std::vector<ExpectedError>& expected) {
  ASSERT_EQ(errors.size(), expected.size()) << errors.dump();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const json& error = errors[i];
    const ExpectedError& want = expected[i];
    EXPECT_EQ(KeysOf(error), (std::set<std::string>{"code", "name", "line", "variable", "hint"}));
    EXPECT_EQ(error.at("code"), want.code) << i;
    EXPECT_EQ(error.at("name"), want.name) << i;
    EXPECT_EQ(error.at("line"), want.line ? json(*want.line) : json(nullptr)) << i;
    EXPECT_EQ(error.at("variable"), want.variable ? json(*want.variable) : json(nullptr)) << i;
    EXPECT_EQ(error.at("hint"), ExplainError(want.code)->explanation) << i;
  }
}

// A text of more lines than a program may have; loading it is refused.
std::string TooLongText() {
  std::string text;
  for (int i = 0; i < 40000; ++i) text += "a;\r\n";
  return text;
}

TEST(CliJson, CheckGivesVerdictStageErrorsAndTheWholeLog) {
  TemporaryFolder scratch;
  const std::string tooLong = scratch.Write("long.kvn", TooLongText());
  struct Case {
    std::string file;
    std::string verdict;
    std::optional<int> failedStage;
    std::vector<ExpectedError> errors;
    std::optional<std::string> reason;  // for "unreadable" only
    int status;
  };
  const Case cases[] = {
      {kHello, "passed", std::nullopt, {}, std::nullopt, 0},
      // Stage 1: an error with a line and no variable.
      {CaseProgramPath("check_double_begin"),
       "failed",
       1,
       {{2, "DOUBLE_BEGIN", 4, std::nullopt}},
       std::nullopt,
       1},
      {CaseProgramPath("check_double_if"),
       "failed",
       2,
       {{10, "DOUBLE_IF", 4, std::nullopt}, {12, "THEN_POSITION", 5, std::nullopt}},
       std::nullopt,
       1},
      {kBroken,
       "failed",
       3,
       {{16, "UNKNOWN_STRING", 8, std::nullopt},
        {18, "APPROPRIATION_EXPECTED_AFTER_ELSE", 8, std::nullopt}},
       std::nullopt,
       1},
      // Stage 4: variables named, and LINE#__ as a null line.
      {CaseProgramPath("check_fourth_variables"),
       "failed",
       4,
       {{24, "REDECLARED_VARIABLE", 0, "a"},
        {25, "UNDECLARED_VARIABLE", 3, "q"},
        {25, "UNDECLARED_VARIABLE", 3, "q"},
        {25, "UNDECLARED_VARIABLE", 4, "x"},
        {26, "UNREFERENCED_VARIABLE", std::nullopt, "e"}},
       std::nullopt,
       1},
      // Neither line nor variable.
      {CaseProgramPath("check_empty"),
       "failed",
       1,
       {{4, "VAR_EXPECTED", std::nullopt, std::nullopt},
        {5, "BEGIN_EXPECTED", std::nullopt, std::nullopt},
        {6, "END_EXPECTED", std::nullopt, std::nullopt}},
       std::nullopt,
       1},
      {scratch / "missing.kvn", "unreadable", std::nullopt, {}, "no such file or folder", 2},
      {scratch / "long.kvn/x.kvn",
       "unreadable",
       std::nullopt,
       {},
       "a part of the path is not a folder",
       2},
      {tooLong,
       "unreadable",
       std::nullopt,
       {},
       "it has more than 32767 lines, the most a program may have",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string& arg = c.file;
    const CliResult result = RunCliWith({"check", "--json", arg});
    EXPECT_EQ(result.status, c.status);
    const json object = OnlyJsonLine(result.out);
    if (object.empty()) continue;
    std::set<std::string> keys = {"format",      "path",   "command", "verdict",
                                  "failedStage", "errors", "log"};
    if (c.reason) keys.insert("reason");
    EXPECT_EQ(KeysOf(object), keys);
    EXPECT_EQ(object.at("path"), arg);
    EXPECT_EQ(object.at("command"), "check");
    EXPECT_EQ(object.at("verdict"), c.verdict);
    EXPECT_EQ(object.at("failedStage"), c.failedStage ? json(*c.failedStage) : json(nullptr));
    if (c.reason) {
      EXPECT_EQ(object.at("reason"), *c.reason);
    }
    ExpectErrors(object.at("errors"), c.errors);
    // The log is the whole log, line for line as the plain check writes it.
    const CliResult plain = RunCliWith({"check", arg});
    EXPECT_EQ(plain.status, c.status);
    EXPECT_EQ(LogOf(object), Lines(plain.out));
  }
}

TEST(CliJson, RunGivesVerdictPressesAndTheFinalWatch) {
  TemporaryFolder scratch;
  const std::string shortPass = scratch.Write("one.kvn", "var a;\r\nbegin\r\na:=1;\r\nend.\r\n");
  struct Row {
    std::string name;
    std::string base4;
    long long decimal;
  };
  struct Case {
    std::string file;
    std::string input;
    std::vector<std::string> options;
    std::string verdict;
    long long presses;
    int status;
    std::vector<Row> watch;
  };
  const Case cases[] = {
      // The start press and one press for each of lines 00, 01, 02, 03, 04, 07 and 10.
      {kHello,
       "3\n1\n",
       {},
       "ended",
       8,
       0,
       {{"a", "0000.0000.0000.0000.0000.0003.", 3},
        {"b", "0000.0000.0000.0000.0000.0001.", 1},
        {"c", "0000.0000.0000.0000.0000.0002.", 2}}},
      {shortPass, "", {}, "ended", 5, 0, {{"a", "0000.0000.0000.0000.0000.0001.", 1}}},
      // An overflow and two wrong answers; the largest magnitude and a negative value.
      {CaseProgramPath("run_errors"),
       "5\n",
       {},
       "ended-with-errors",
       8,
       1,
       {{"a", "0000.3333.3333.3333.3333.3333.", 1099511627775},
        {"b", "0000.0000.0000.0000.0000.0000.", 0},
        {"c", "3333.0000.0000.0000.0000.0001.", -1}}},
      // The if-block jumps to line 07 of a six-line text.
      {CaseProgramPath("run_jump_past_end"),
       "0\n",
       {},
       "stopped-past-end",
       5,
       3,
       {{"a", "0000.0000.0000.0000.0000.0000.", 0}}},
      {CaseProgramPath("run_else_skip_past_end"),
       "",
       {},
       "stopped-past-end",
       4,
       3,
       {{"a", "0000.0000.0000.0000.0000.0000.", 0}}},
      // Stopped after line 01, before readln( asked for anything.
      {kHello,
       "3\n1\n",
       {"--max-presses", "3"},
       "press-limit",
       3,
       4,
       {{"a", "0000.0000.0000.0000.0000.0000.", 0},
        {"b", "0000.0000.0000.0000.0000.0000.", 0},
        {"c", "0000.0000.0000.0000.0000.0000.", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " " + c.verdict);
    std::vector<std::string> args = {"run", "--json"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(c.file);
    const CliResult result = RunCliWith(args, c.input);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err, "");
    const json object = OnlyJsonLine(result.out);
    if (object.empty()) continue;
    EXPECT_EQ(KeysOf(object), (std::set<std::string>{"format", "path", "command", "verdict",
                                                     "presses", "errors", "log", "watch"}));
    EXPECT_EQ(object.at("path"), c.file);
    EXPECT_EQ(object.at("command"), "run");
    EXPECT_EQ(object.at("verdict"), c.verdict);
    EXPECT_EQ(object.at("presses"), c.presses);
    const json& watch = object.at("watch");
    ASSERT_EQ(watch.size(), c.watch.size()) << watch.dump();
    for (std::size_t i = 0; i < c.watch.size(); ++i) {
      EXPECT_EQ(watch[i].at("name"), c.watch[i].name);
      EXPECT_EQ(watch[i].at("base4"), c.watch[i].base4);
      EXPECT_EQ(watch[i].at("decimal"), c.watch[i].decimal);
    }
    // The log is the one the plain run writes with the same answers.
    args.erase(args.begin() + 1);
    const CliResult plain = RunCliWith(args, c.input);
    EXPECT_EQ(plain.status, c.status);
    EXPECT_EQ(LogOf(object), Lines(plain.out));
  }
}

// Values from every corner of the number range: the decimal of each Watch row is the value
// its base-4 text shows, negative zero included (as 0).
TEST(CliJson, WatchDecimalAgreesWithTheBase4Text) {
  for (const char* program : {"run_bits", "run_errors", "run_watch_worked"}) {
    SCOPED_TRACE(program);
    const CliResult result = RunCliWith({"run", "--json", CaseProgramPath(program)}, "3\n2\n1\n");
    const json object = OnlyJsonLine(result.out);
    if (object.empty()) continue;
    ASSERT_FALSE(object.at("watch").empty());
    for (const json& row : object.at("watch")) {
      const std::string cell = row.at("base4").get<std::string>();
      EXPECT_EQ(row.at("decimal").get<long long>(), DecimalOfWatchCell(cell)) << cell;
    }
  }
}

TEST(CliJson, RunErrorLinesAreParsedIntoFields) {
  const CliResult result = RunCliWith({"run", "--json", CaseProgramPath("run_errors")}, "5\n");
  const json object = OnlyJsonLine(result.out);
  ASSERT_FALSE(object.empty());
  ExpectErrors(
      object.at("errors"),
      {{27, "PLUS_OVERFLOW", 3, "b"}, {29, "WRONG_INPUT", 4, "c"}, {29, "WRONG_INPUT", 4, "a"}});
}

// Bytes that are not UTF-8 (0xE9, 0xFF) in a path and in program lines: each byte becomes the
// character of the same code point (é is U+00E9, written C3 A9; ÿ is U+00FF, written C3 BF),
// so the output is valid JSON and gives the bytes back.
TEST(CliJson, EightBitBytesGiveValidJsonAndComeBack) {
  TemporaryFolder scratch;
  const std::string line3 = "a:=\xE9\xFF;";
  const std::string file =
      scratch.Write("\xE9l\xE8ve\xFF.kvn", "var a;\r\nbegin\r\n" + line3 + "\r\nend.\r\n");

  const CliResult check = RunCliWith({"check", "--json", file});
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("\xC3\xA9l\xC3\xA8ve\xC3\xBF.kvn"), std::string::npos);
  const json checked = OnlyJsonLine(check.out);
  ASSERT_FALSE(checked.empty());
  EXPECT_EQ(Latin1Bytes(checked.at("path")), file);

  const CliResult run = RunCliWith({"run", "--json", file});
  const json ran = OnlyJsonLine(run.out);
  ASSERT_FALSE(ran.empty());
  EXPECT_EQ(Latin1Bytes(ran.at("path")), file);

  // Open Text names the path in the log, and the session shows the editor lines.
  const CliResult session =
      RunCliWith({"session", "--json", kHello, "open:" + file, "answer:\xE9", "execute"});
  EXPECT_EQ(session.status, 0);
  const json opened = OnlyJsonLine(session.out);
  ASSERT_FALSE(opened.empty());
  ASSERT_EQ(opened.at("program").size(), 4U);
  EXPECT_EQ(Latin1Bytes(opened.at("program")[2]), line3);
  EXPECT_EQ(LogOf(opened).at(0), "MESSAGE: File has been opened: " + file);
  EXPECT_EQ(Latin1Bytes(opened.at("steps")[0]), "open:" + file);
  EXPECT_EQ(Latin1Bytes(opened.at("steps")[1]), "answer:\xE9");

  const CliResult unreadable = RunCliWith({"check", "--json", scratch / "\xFF.kvn"});
  EXPECT_EQ(unreadable.status, 2);
  const json missing = OnlyJsonLine(unreadable.out);
  ASSERT_FALSE(missing.empty());
  EXPECT_EQ(Latin1Bytes(missing.at("path")), scratch / "\xFF.kvn");
}

// The exit status of a command line is the most severe of its files: 2 (unreadable), then
// 4 (press limit), 3 (past the end), 1 (failed), 0.
TEST(CliJson, ExitStatusIsTheMostSevereOfAllFiles) {
  TemporaryFolder scratch;
  // Each ends within 5 presses; hello.kvn needs 8 and so reaches the limit of 6.
  const std::string pass = scratch.Write("pass.kvn", "var a;\r\nbegin\r\na:=1;\r\nend.\r\n");
  const std::string fail =
      scratch.Write("fail.kvn", "var a;\r\nbegin\r\nreadln(a);\r\nend.\r\n");  // 9: WRONG_INPUT
  const std::string past = CaseProgramPath("run_else_skip_past_end");
  const std::string limit = kHello;
  const std::string missing = scratch / "missing.kvn";
  const std::string answers = scratch.Write("answers.txt", "9\n");
  struct Case {
    std::vector<std::string> files;
    int run;
    int check;
  };
  const Case cases[] = {
      {{pass}, 0, 0},
      {{fail}, 1, 0},
      {{pass, fail}, 1, 0},
      {{past}, 3, 1},
      {{fail, past, pass}, 3, 1},
      {{limit}, 4, 0},
      {{past, limit, fail}, 4, 1},
      {{limit, missing}, 2, 2},
      {{missing, pass}, 2, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> run = {"run", "--max-presses", "6", "--answers", answers};
    run.insert(run.end(), c.files.begin(), c.files.end());
    std::vector<std::string> check = {"check"};
    check.insert(check.end(), c.files.begin(), c.files.end());
    std::string names;
    for (const std::string& f : c.files) names += fs::path(f).filename().string() + " ";
    EXPECT_EQ(RunCliWith(run).status, c.run) << "run " << names;
    EXPECT_EQ(RunCliWith(check).status, c.check) << "check " << names;
  }
}

// A tree of submissions: nested folders, files that are not programs, programs that cannot
// be read. The files come in byte-wise order of their paths, whatever order the folder
// lists them in, and the summary counts them.
TEST(CliJson, FolderGivesSortedProgramsAndASummary) {
  TemporaryFolder scratch;
  const std::string good = "var a;\r\nbegin\r\na:=1;\r\nend.\r\n";
  const std::string bad = "var a;\r\nbegin\r\nend.\r\n";  // a never referenced
  scratch.Write("sub/z.kvn", good);
  scratch.Write("sub/\xE9.kvn", bad);  // 0xE9 sorts after every ASCII byte
  scratch.Write("sub/b/deep/d.kvn", good);
  scratch.Write("sub/b/c.kvn", bad);
  scratch.Write("sub/a.kvn", good);
  scratch.Write("sub/folder.kvn/inner.kvn", good);  // a folder whose name ends in .kvn
  scratch.Write("sub/notes.txt", good);
  scratch.Write("sub/a.kvn.bak", good);
  scratch.Write("sub/b/README", good);
  scratch.Write("sub/long.kvn", TooLongText());
  fs::create_symlink(scratch / "nowhere.kvn", scratch / "sub/dangling.kvn");
  ASSERT_EQ(::mkfifo((scratch / "sub/pipe.kvn").c_str(), 0600), 0);

  const std::string root = scratch / "sub";
  const std::vector<std::string> order = {root + "/a.kvn",
                                          root + "/b/c.kvn",
                                          root + "/b/deep/d.kvn",
                                          root + "/dangling.kvn",
                                          root + "/folder.kvn/inner.kvn",
                                          root + "/long.kvn",
                                          root + "/pipe.kvn",
                                          root + "/z.kvn",
                                          root + "/\xE9.kvn"};
  const std::vector<std::string> verdicts = {"passed",     "failed", "passed",
                                             "unreadable", "passed", "unreadable",
                                             "unreadable", "passed", "failed"};
  const std::string summary = "korvane-cli: 9 files, 4 passed, 2 failed, 3 unreadable\n";

  // With and without a final '/': the paths are the same.
  for (const std::string& arg : {root, root + "/"}) {
    SCOPED_TRACE(arg);
    const CliResult result = RunCliWith({"check", "--json", arg});
    EXPECT_EQ(result.status, 2);
    const std::vector<json> objects = FileRecords(result.out);
    ASSERT_EQ(objects.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(Latin1Bytes(objects[i].at("path")), order[i]);
      EXPECT_EQ(objects[i].at("verdict"), verdicts[i]) << order[i];
    }
    EXPECT_EQ(objects[3].at("reason"), "no such file or folder");
    EXPECT_EQ(objects[6].at("reason"), "it is not a regular file");
    // The summary is the last line of standard error, after one message per unreadable file.
    const std::vector<std::string> errLines = Lines(result.err);
    ASSERT_EQ(errLines.size(), 4U) << result.err;
    EXPECT_EQ(errLines.back() + "\n", summary);
  }

  // Without --json: a "== PATH" line before each file's log, in the same order; and a run
  // over the same folder gives the same summary shape.
  const CliResult plain = RunCliWith({"check", root});
  std::vector<std::string> headers;
  for (const std::string& line : Lines(plain.out)) {
    if (line.starts_with("== ")) headers.push_back(line.substr(3));
  }
  EXPECT_EQ(headers, order);
  EXPECT_TRUE(plain.err.ends_with(summary)) << plain.err;
  const CliResult run = RunCliWith({"run", root});
  EXPECT_EQ(run.status, 2);
  // c.kvn and é.kvn fail the check only: both run to their end.
  EXPECT_TRUE(run.err.ends_with("korvane-cli: 9 files, 6 passed, 0 failed, 3 unreadable\n"))
      << run.err;
  EXPECT_EQ(Lines(run.err).size(), 4U) << run.err;

  // A file named before the folder comes first; named files count in the summary too.
  const CliResult mixed = RunCliWith({"check", "--json", kBroken, root + "/b"});
  const std::vector<json> mixedObjects = FileRecords(mixed.out);
  ASSERT_EQ(mixedObjects.size(), 3U);
  EXPECT_EQ(mixedObjects[0].at("path"), kBroken);
  EXPECT_EQ(Latin1Bytes(mixedObjects[1].at("path")), root + "/b/c.kvn");
  EXPECT_EQ(Latin1Bytes(mixedObjects[2].at("path")), root + "/b/deep/d.kvn");
  EXPECT_EQ(mixed.err, "korvane-cli: 3 files, 1 passed, 2 failed, 0 unreadable\n");
  EXPECT_EQ(mixed.status, 1);

  // Several files give the summary line as a folder does; one file alone gives none.
  EXPECT_EQ(RunCliWith({"check", root + "/a.kvn", root + "/z.kvn"}).err,
            "korvane-cli: 2 files, 2 passed, 0 failed, 0 unreadable\n");
  EXPECT_EQ(RunCliWith({"check", root + "/a.kvn"}).err, "");

  // A folder without any program (a wrong folder, most likely) is not an empty success.
  fs::create_directories(scratch / "empty/sub");
  scratch.Write("empty/sub/notes.txt", good);
  const CliResult empty = RunCliWith({"check", "--json", scratch / "empty"});
  EXPECT_EQ(empty.status, 2);
  const json emptyObject = OnlyJsonLine(empty.out);
  EXPECT_EQ(emptyObject.at("verdict"), "unreadable");
  EXPECT_EQ(emptyObject.at("reason"), "there is no .kvn file in the folder");
  EXPECT_TRUE(empty.err.ends_with("korvane-cli: 1 files, 0 passed, 0 failed, 1 unreadable\n"))
      << empty.err;
}

// Every record, the summary included, carries the format; the summary record comes last,
// once, and counts every verdict of its command, 0 included.
TEST(CliJson, EveryRecordCarriesTheFormatAndTheSummaryCountsTheVerdicts) {
  TemporaryFolder scratch;
  const std::string missing = scratch / "missing.kvn";
  struct Case {
    std::vector<std::string> args;
    std::string input;
    std::vector<std::string> verdicts;  // of the file records, in order
    json counts;
  };
  const Case cases[] = {
      {{"check", "--json", kHello, kBroken, missing},
       "",
       {"passed", "failed", "unreadable"},
       {{"passed", 1}, {"failed", 1}, {"unreadable", 1}}},
      // Every file gets the answer 0: hello.kvn ends (b's dialog dismissed), the others do not.
      {{"run", "--json", CaseProgramPath("run_errors"), CaseProgramPath("run_jump_past_end"),
        kHello, missing, kHello},
       "0\n",
       {"ended-with-errors", "stopped-past-end", "ended", "unreadable", "ended"},
       {{"ended", 2},
        {"ended-with-errors", 1},
        {"stopped-past-end", 1},
        {"press-limit", 0},
        {"unreadable", 1}}},
      {{"session", "--json", kHello, "execute"},
       "",
       {"done"},
       {{"done", 1}, {"step-skipped", 0}, {"unreadable", 0}}},
      // A file step without its PATH is skipped; the session still ends with its record.
      {{"session", "--json", kHello, "save:", "execute"},
       "",
       {"step-skipped"},
       {{"done", 0}, {"step-skipped", 1}, {"unreadable", 0}}},
      {{"session", "--json", missing, "execute"},
       "",
       {"unreadable"},
       {{"done", 0}, {"step-skipped", 0}, {"unreadable", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.verdicts[0]);
    const std::string out = RunCliWith(c.args, c.input).out;
    // The format comes first, where a script finds it before anything it may not know.
    for (const std::string& line : Lines(out))
      EXPECT_TRUE(line.starts_with("{\"format\":1,")) << line;
    const std::vector<json> lines = JsonLines(out);
    ASSERT_EQ(lines.size(), c.verdicts.size() + 1);
    for (std::size_t i = 0; i < c.verdicts.size(); ++i) {
      EXPECT_EQ(lines[i].at("command"), c.args[0]);
      EXPECT_EQ(lines[i].at("verdict"), c.verdicts[i]);
      EXPECT_FALSE(lines[i].contains("summary"));
    }
    const json& summary = lines.back();
    EXPECT_EQ(KeysOf(summary),
              (std::set<std::string>{"format", "summary", "command", "files", "verdicts"}));
    EXPECT_EQ(summary.at("format"), 1);
    EXPECT_EQ(summary.at("summary"), true);
    EXPECT_EQ(summary.at("command"), c.args[0]);
    EXPECT_EQ(summary.at("files"), c.verdicts.size());
    EXPECT_EQ(summary.at("verdicts"), c.counts);
  }
}

TEST(CliJson, AnswersComeFromTheAnswersFile) {
  TemporaryFolder scratch;
  // CR LF lines as an editor on another system writes them; standard input is not read.
  const std::string answers = scratch.Write("in.txt", "3\r\n1\r\n");
  const CliResult result =
      RunCliWith({"run", "--json", "--answers", answers, kHello, kHello}, "2\n2\n");
  EXPECT_EQ(result.status, 0);
  const std::vector<json> objects = FileRecords(result.out);
  ASSERT_EQ(objects.size(), 2U);
  // Each program gets the answers from the first line on.
  for (const json& object : objects) {
    EXPECT_EQ(object.at("verdict"), "ended");
    EXPECT_EQ(object.at("watch")[0].at("base4"), "0000.0000.0000.0000.0000.0003.");
    EXPECT_EQ(object.at("watch")[1].at("base4"), "0000.0000.0000.0000.0000.0001.");
    EXPECT_EQ(object.at("watch")[2].at("decimal"), 2);
  }
  // The same as the answers on standard input.
  const CliResult piped = RunCliWith({"run", "--json", kHello}, "3\n1\n");
  EXPECT_EQ(FileRecords(piped.out).at(0).at("log"), objects[0].at("log"));

  // A session takes the step answers first, then the file's lines.
  const CliResult session = RunCliWith({"session", "--json", "--answers=" + answers, kHello,
                                        "answer:2", "execute", "execute", "execute", "execute"});
  EXPECT_EQ(session.status, 0);
  const json state = OnlyJsonLine(session.out);
  ASSERT_FALSE(state.empty());
  EXPECT_EQ(state.at("watch")[0].at("decimal"), 2);
  EXPECT_EQ(state.at("watch")[1].at("decimal"), 3);
  EXPECT_EQ(state.at("running"), true);
  EXPECT_EQ(state.at("currentLine"), 2);  // the readln( line, the latest one handled
}

TEST(CliJson, AnswersFileThatCannotBeReadStopsTheCommand) {
  TemporaryFolder scratch;
  struct Case {
    std::string answers;
    std::string reason;
  };
  const Case cases[] = {
      {scratch / "missing.txt", "no such file or folder"},
      {scratch.path(), "it is a folder, not a file"},
  };
  for (const Case& c : cases) {
    for (const char* command : {"run", "session"}) {
      const CliResult result = RunCliWith({command, "--json", "--answers", c.answers, kHello});
      EXPECT_EQ(result.status, 2);
      EXPECT_EQ(result.out, "") << "no program may run";
      EXPECT_EQ(result.err, std::string("korvane-cli: ") + command + ": answers file " + c.answers +
                                ": " + c.reason + "\n");
    }
  }
}

// At the press limit the run is still active and Stop is pressed, as a user would.
TEST(CliJson, PressLimitPressesStop) {
  struct Case {
    std::string limit;
    std::string verdict;
    int status;
    std::string lastLogLines;
  };
  const Case cases[] = {
      {"1", "press-limit", 4,
       "MESSAGE: The program has been stopped before the line #00 REASON: USER'S_INTERRUPTION\n"
       "MESSAGE: InMemo has been unblocked\n"},
      {"7", "press-limit", 4,
       "MESSAGE: The program has been stopped on the line #07 REASON: USER'S_INTERRUPTION\n"
       "MESSAGE: InMemo has been unblocked\n"},
      // The eighth press ends the run at its last line: no limit was reached.
      {"8", "ended", 0,
       "MESSAGE: The program has been stopped on the line #10 REASON: END_OF_PROGRAM\n"
       "MESSAGE: InMemo has been unblocked\n"},
      {"1000000", "ended", 0,
       "MESSAGE: The program has been stopped on the line #10 REASON: END_OF_PROGRAM\n"
       "MESSAGE: InMemo has been unblocked\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    const CliResult plain = RunCliWith({"run", "--max-presses", c.limit, kHello}, "3\n1\n");
    EXPECT_EQ(plain.status, c.status);
    EXPECT_TRUE(plain.out.ends_with(c.lastLogLines)) << plain.out;
    const CliResult lined =
        RunCliWith({"run", "--json", "--max-presses=" + c.limit, kHello}, "3\n1\n");
    EXPECT_EQ(lined.status, c.status);
    const json object = OnlyJsonLine(lined.out);
    ASSERT_FALSE(object.empty());
    EXPECT_EQ(object.at("verdict"), c.verdict);
    if (c.verdict == "press-limit") {
      EXPECT_EQ(object.at("presses"), std::stoll(c.limit));
    }
  }
}

// The usage text names every option, verdict, exit status and step.
TEST(CliJson, HelpDocumentsEverything) {
  const std::string help = RunCliWith({"--help"}).out;
  std::vector<std::string> words = {"--json",
                                    "--watch",
                                    "--program",
                                    "--max-presses N",
                                    "--answers FILE",
                                    "--help",
                                    "--version",
                                    "\"passed\"",
                                    "\"failed\"",
                                    "\"ended\"",
                                    "\"ended-with-errors\"",
                                    "\"stopped-past-end\"",
                                    "\"press-limit\"",
                                    "\"unreadable\"",
                                    "\"failedStage\"",
                                    "\"presses\"",
                                    "\"watch\"",
                                    "\"base4\"",
                                    "\"decimal\"",
                                    "\"reason\"",
                                    "\"errors\"",
                                    "\"code\"",
                                    "\"name\"",
                                    "\"line\"",
                                    "\"variable\"",
                                    "\"log\"",
                                    "korvane-cli: N files, P passed, F failed, U unreadable",
                                    "Latin-1",
                                    "\"format\"",
                                    "\"summary\"",
                                    "\"verdicts\"",
                                    "\"done\"",
                                    "\"step-skipped\"",
                                    "\"--\" ends the options",
                                    "korvane-cli COMMAND --help"};
  for (const char* status : {"  0  ", "  1  ", "  2  ", "  3  ", "  4  "}) words.push_back(status);
  for (const cli::SessionStep& step : cli::SessionSteps()) {
    words.push_back("  " + std::string(step.name) + std::string(step.argumentName) + " ");
  }
  for (const std::string& word : words) EXPECT_NE(help.find(word), std::string::npos) << word;
}

// The manual page names every option, verdict, JSON field, step and exit status, so that it
// keeps up with the program.
TEST(CliJson, ManualPageDocumentsEverything) {
  std::ifstream file(kSource + "/cli/korvane-cli.1", std::ios::binary);
  std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // roff writes a hyphen-minus as "\-".
  for (std::size_t at; (at = page.find("\\-")) != std::string::npos;) page.erase(at, 1);
  ASSERT_NE(page.find(".TH KORVANE-CLI 1"), std::string::npos);
  std::vector<std::string> words = {"--json",
                                    "--watch",
                                    "--program",
                                    "--max-presses",
                                    "--answers",
                                    "--help",
                                    "--version",
                                    "passed",
                                    "failed",
                                    "ended",
                                    "ended-with-errors",
                                    "stopped-past-end",
                                    "press-limit",
                                    "unreadable",
                                    "failedStage",
                                    "presses",
                                    "base4",
                                    "decimal",
                                    "reason",
                                    "currentLine",
                                    "running",
                                    "steps",
                                    "program",
                                    "hint",
                                    "format",
                                    "summary",
                                    "verdicts",
                                    "done",
                                    "step-skipped",
                                    "korvane-cli check --json submissions/",
                                    "korvane-cli run --json --answers in.txt prog.kvn"};
  // Each step as the heading of its entry: ".B execute", ".BI open: PATH".
  for (const cli::SessionStep& step : cli::SessionSteps()) {
    words.push_back(step.argumentName.empty() ? "\n.B " + std::string(step.name) + "\n"
                                              : "\n.BI " + std::string(step.name) + " " +
                                                    std::string(step.argumentName) + "\n");
  }
  // Each error code as the heading of its entry, followed by its explanation (the page keeps
  // its text lines within 80 columns, so the lines of a paragraph are joined first).
  std::string unwrapped;
  bool afterText = false;
  for (std::size_t at = 0; at < page.size();) {
    std::size_t end = page.find('\n', at);
    if (end == std::string::npos) end = page.size();
    std::string_view line(page.data() + at, end - at);
    if (line.starts_with("\\&")) line.remove_prefix(2);
    const bool text = !line.empty() && line[0] != '.';
    if (at > 0) unwrapped += text && afterText ? ' ' : '\n';
    unwrapped += line;
    afterText = text;
    at = end + 1;
  }
  for (const ErrorExplanation& explained : ErrorExplanations()) {
    const int code = static_cast<int>(explained.code);
    words.push_back(std::string(code < 10 ? "\n.B 0" : "\n.B ") + std::to_string(code) + " " +
                    std::string(ErrorName(code)) + "\n" + std::string(explained.explanation) +
                    "\n");
  }
  for (const std::string& word : words) {
    EXPECT_TRUE(page.find(word) != std::string::npos || unwrapped.find(word) != std::string::npos)
        << word;
  }
  for (const char* status : {"\n.B 0\n", "\n.B 1\n", "\n.B 2\n", "\n.B 3\n", "\n.B 4\n"}) {
    EXPECT_NE(page.find(status), std::string::npos) << status;
  }
}

}  // namespace
}  // namespace korvane
