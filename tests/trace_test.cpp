// SPDX-License-Identifier: MIT
// The trace table of the core: one row per remembered Execute press with the press told in
// plain words, the same rows korvane-cli run --trace writes, Step Back dropping exactly the
// latest row, and going back to a row leaving the state of that many presses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/program_generator.h"
#include "interpreter/narration.h"
#include "interpreter/predict.h"
#include "interpreter/step_back.h"
#include "interpreter/trace.h"
#include "language/statement_kind.h"
#include "tests/bench_state.h"
#include "tests/cli_run.h"
#include "tests/test_support.h"
#include "window/watch_table.h"
#include "workbench/commands.h"

namespace korvane {
namespace {

using nlohmann::json;

// A window and its workbench whose input dialog takes the answers of a list (nullopt to
// dismiss) and, once they are used up, is dismissed.
class TracedBench {
 public:
  TracedBench(const std::string& program, std::vector<std::optional<std::string>> answers)
      : bench_(window_, files_), answers_(std::move(answers)) {
    SetUpWatch(bench_);
    window_.SetProgramText(program);
    window_.SetInputSource([this]() -> std::optional<std::string> {
      return next_ < answers_.size() ? answers_[next_++] : std::nullopt;
    });
  }

  void Press() { RunCommand(bench_, CommandId::kExecute); }
  // Presses as the command line does: on to the end of the run, or past the last line.
  void PressToEnd(int limit) {
    for (int i = 0; i < limit; ++i) {
      Press();
      if (!IsRunning(bench_.run) || bench_.run.currentLine >= bench_.run.lineCount) return;
    }
  }
  std::string State() const { return StateOf(bench_, window_); }
  Workbench& bench() { return bench_; }
  HeadlessWindow& window() { return window_; }

 private:
  HeadlessWindow window_;
  MemoryFiles files_;
  Workbench bench_;
  std::vector<std::optional<std::string>> answers_;
  std::size_t next_ = 0;
};

struct NarrationCase {
  std::string program;
  std::vector<std::optional<std::string>> answers;
  int press;  // the press whose row is told (1 for the start press)
  const char* narration;
};

// A case is named by the sentence it expects, in the test's name and in a failure.
void PrintTo(const NarrationCase& c, std::ostream* os) {
  *os << c.narration;
}

// The frame every short program of the table sits in: line 0 declares, line 1 begins.
std::string Framed(const std::string& body) {
  return "var a,b,c;\nbegin\n" + body + "end.";
}

class NarrationTest : public testing::TestWithParam<NarrationCase> {};

TEST_P(NarrationTest, TellsThePressInPlainWords) {
  const NarrationCase& c = GetParam();
  TracedBench traced(c.program, c.answers);
  for (int i = 0; i < c.press; ++i) traced.Press();
  const auto rows = RunTraceRows(traced.bench());
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.press)) << c.program;
  EXPECT_EQ(TraceNarration(rows, rows.size() - 1), c.narration) << c.program;
}

// Press 3 handles line 2 of a framed program, the first line of its body.
const std::string kAssignments = Framed("readln(a,b);\nc:=a+b;\n");
INSTANTIATE_TEST_SUITE_P(
    EveryKind, NarrationTest,
    testing::Values(
        // The start press.
        NarrationCase{"var a;\nbegin\nend.",
                      {},
                      1,
                      "The run starts with every variable undeclared, and line 00 comes next"},
        // The frame: declarations (one and several letters), begin, the end of the run.
        NarrationCase{"var a;\nbegin\nend.", {}, 2, "var a: a is declared and holds 0"},
        NarrationCase{
            "var a,b,c;\nbegin\nend.", {}, 2, "var a,b,c: a, b and c are declared and hold 0"},
        NarrationCase{"var a;\nbegin\nend.", {}, 3, "begin: the statements begin; nothing is done"},
        NarrationCase{"var a;\nbegin\nend.",
                      {},
                      4,
                      "end.: the last line of the program; nothing is done, and the run ends"},
        // Constants and copies, in base 4 with the decimal value where it reads otherwise.
        NarrationCase{Framed("a:=12;\n"), {}, 4, "a:=12: a is now 12 (6 in decimal)"},
        NarrationCase{Framed("a:=3;\nb:=a;\n"), {}, 5, "b:=a: a is 3, so b is now 3"},
        NarrationCase{Framed("a:=333300000000000000000011;\n"),
                      {},
                      4,
                      "a:=333300000000000000000011: a is now -11 (-5 in decimal)"},
        // Each operator on the answers 3 and 1.
        NarrationCase{kAssignments,
                      {"3", "1"},
                      5,
                      "c:=a+b: 3 + 1 = 10 (4 in decimal), c is now 10 (4 in decimal)"},
        NarrationCase{
            Framed("readln(a,b);\nc:=b-a;\n"), {"3", "1"}, 5, "c:=b-a: 1 - 3 = -2, c is now -2"},
        NarrationCase{Framed("readln(a,b);\nc:=a and b;\n"),
                      {"3", "1"},
                      5,
                      "c:=a and b: 3 and 1 = 1, c is now 1"},
        NarrationCase{Framed("readln(a,b);\nc:=a or 10;\n"),
                      {"3", "1"},
                      5,
                      "c:=a or 10: 3 or 10 = 13 (7 in decimal), c is now 13 (7 in decimal)"},
        NarrationCase{Framed("readln(a,b);\nc:=a shl 2;\n"),
                      {"3", "1"},
                      5,
                      "c:=a shl 2: 3 shl 2 = 30 (12 in decimal), c is now 30 (12 in decimal)"},
        NarrationCase{Framed("readln(a,b);\nc:=a shr b;\n"),
                      {"3", "1"},
                      5,
                      "c:=a shr b: 3 shr 1 = 1, c is now 1"},
        NarrationCase{Framed("readln(a,b);\nc:=a shl 220;\n"),
                      {"3", "1"},
                      5,
                      "c:=a shl 220: 3 shl 220 = 0, c is now 0 (a shift by 40 or more gives 0)"},
        // The two run-time errors of arithmetic, which still store the cut result.
        NarrationCase{Framed("a:=33333333333333333333+1;\n"),
                      {},
                      4,
                      "a:=33333333333333333333+1: 33333333333333333333 + 1 does not fit in 40 "
                      "bits (PLUS_OVERFLOW), so a is now 0, cut to 40 bits"},
        NarrationCase{Framed("a:=333300000000000000000001-33333333333333333333;\n"),
                      {},
                      4,
                      "a:=333300000000000000000001-33333333333333333333: -1 - "
                      "33333333333333333333 does not fit in 40 bits (MINUS_OVERFLOW), so a is "
                      "now -0, cut to 40 bits"},
        // readln: answers taken, a wrong answer, a dismissal at the first and a later opening.
        NarrationCase{kAssignments, {"3", "1"}, 4, "readln(a,b): a = 3, b = 1"},
        NarrationCase{"var c;\nbegin\nreadln(a,b);\nend.",
                      {"5", "12"},
                      4,
                      "readln(a,b): the answer for a is no base-4 number, a WRONG_INPUT, so a "
                      "stays undeclared, b = 12 (6 in decimal)"},
        NarrationCase{"var c;\nbegin\nreadln(a,b);\nend.",
                      {std::nullopt},
                      4,
                      "readln(a,b): no answer for a (the dialog was closed), a WRONG_INPUT, so a "
                      "stays undeclared, no answer for b (the dialog was closed), a WRONG_INPUT, "
                      "so b stays undeclared"},
        NarrationCase{kAssignments,
                      {"3", std::nullopt},
                      4,
                      "readln(a,b): a = 3, b = 3 (the dialog was closed, so the answer before "
                      "counts again)"},
        NarrationCase{Framed("a:=2;\nreadln(a);\n"),
                      {"x"},
                      5,
                      "readln(a): the answer for a is no base-4 number, a WRONG_INPUT, so a keeps "
                      "2"},
        // if: both branches, each comparison, the branch passed over, no condition on the next
        // line.
        NarrationCase{"var a,b;\nbegin\nreadln(a,b);\nif\na>b\nthen\na:=1;\nelse\na:=2;\nend.",
                      {"3", "1"},
                      5,
                      "if a>b: 3 > 1 is true, so the then-line comes next"},
        NarrationCase{"var a,b;\nbegin\nreadln(a,b);\nif\na<b\nthen\na:=1;\nelse\na:=2;\nend.",
                      {"3", "1"},
                      5,
                      "if a<b: 3 < 1 is false, so the else-line comes next"},
        NarrationCase{"var a,b;\nbegin\nreadln(a,b);\nif\na=3\nthen\na:=1;\nelse\na:=2;\nend.",
                      {"3", "1"},
                      5,
                      "if a=3: 3 = 3 is true, so the then-line comes next"},
        NarrationCase{"var a,b;\nbegin\nreadln(a,b);\nif\na>b\nthen\na:=1;\nelse\na:=2;\nend.",
                      {"3", "1"},
                      7,
                      "end. (after passing over the ELSE branch): the last line of the program; "
                      "nothing is done, and the run ends"},
        NarrationCase{Framed("if\nb:=1;\n"),
                      {},
                      4,
                      "if: the next line is no condition, so nothing is compared and the run goes "
                      "on with it"},
        NarrationCase{"var a;\nbegin\nif;",
                      {},
                      4,
                      "if: no condition follows, so nothing is compared, and the run ends"},
        // Lines that only announce themselves.
        NarrationCase{Framed("then\n"), {}, 4, "then: a then-line on its own; nothing is done"},
        NarrationCase{Framed("a>b\n"), {}, 4, "a>b: a condition on its own line; nothing is done"},
        NarrationCase{
            Framed("hello\n"), {}, 4, "hello: no statement the workbench knows; nothing is done"},
        NarrationCase{Framed("\n"), {}, 4, "line 02: an empty line; nothing is done"},
        // A jump past the last line, and the press that then finds no line.
        NarrationCase{"var a;\nbegin\nif\na=1\nthen",
                      {},
                      4,
                      "if a=1: 0 = 1 is false, so the else-line comes next, and the run is past "
                      "the last line, so only Stop ends it"},
        NarrationCase{"var a;\nbegin\nif\na=1\nthen",
                      {},
                      5,
                      "Nothing to do: the run is past the last line, so only Stop ends it"}),
    // Each case is named by its place in the table.
    [](const testing::TestParamInfo<NarrationCase>& param) { return std::to_string(param.index); });

TEST(Narration, TooLongATextDoesNotStart) {
  std::string program;
  for (int i = 0; i <= 32767; ++i) program += "begin\n";
  TracedBench traced(program, {});
  traced.Press();
  ASSERT_EQ(RunTraceRows(traced.bench()).size(), 1U);
  EXPECT_EQ(LatestNarration(traced.bench()),
            "The run does not start: the text has more lines than a run can count");
}

// Values as a learner writes them, and their decimal words.
TEST(Narration, ValueWords) {
  struct Case {
    const char* display;
    const char* base4;
    const char* words;
  };
  const Case cases[] = {
      {"0000.0000.0000.0000.0000.0000.", "0", "0"},
      {"3333.0000.0000.0000.0000.0000.", "-0", "-0"},  // a negative zero keeps its sign
      {"0000.0000.0000.0000.0000.0010.", "10", "10 (4 in decimal)"},
      {"3333.0000.0000.0000.0000.0011.", "-11", "-11 (-5 in decimal)"},
      {"0000.3333.3333.3333.3333.3333.", "33333333333333333333",
       "33333333333333333333 (1099511627775 in decimal)"},
  };
  for (const Case& c : cases) {
    const std::optional<NumberBytes> bytes = ParseDisplayForm(c.display);
    ASSERT_TRUE(bytes) << c.display;
    EXPECT_EQ(Base4Text(*bytes), c.base4);
    EXPECT_EQ(ValueWords(*bytes), c.words);
  }
}

// Programs of the press benchmark's generator with some lines swapped for stray, failing or
// jumping ones, and answers that are right, wrong or missing (dismissed).
class TraceProgramMaker {
 public:
  explicit TraceProgramMaker(unsigned seed) : random_(seed) {}

  std::string Program() {
    static const std::vector<std::string> kOdd = {
        "then",
        "a>b",
        "hello",
        "",
        "else",
        "if",
        "readln(c);",
        "a:=33333333333333333333+1;",
        "b:=333300000000000000000001-33333333333333333333;",
        "c:=a shl 100;",
        "d:=333300000000000000000003;"};
    std::istringstream lines(bench::GenerateProgram(Pick(5, 70)));
    std::string text;
    int index = 0;
    for (std::string line; std::getline(lines, line); ++index) {
      if (index >= 2 && Pick(0, 7) == 0) line = kOdd[Index(kOdd.size())];
      text += line + "\n";
    }
    text.pop_back();
    return text;
  }

  std::vector<std::optional<std::string>> Answers() {
    static const std::vector<std::string> kAnswers = {
        "0", "1", "3", "12", "33333333333333333333", "333300000000000000000002", "45", "x", ""};
    std::vector<std::optional<std::string>> answers;
    const int count = Pick(0, 30);
    answers.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) answers.emplace_back(kAnswers[Index(kAnswers.size())]);
    return answers;
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  std::size_t Index(std::size_t size) {
    return static_cast<std::size_t>(Pick(0, static_cast<int>(size) - 1));
  }
  std::mt19937 random_;
};

// The answers as korvane-cli reads them: one a line; the end of them dismisses.
std::string AnswerLines(const std::vector<std::optional<std::string>>& answers) {
  std::string lines;
  for (const std::optional<std::string>& answer : answers) lines += *answer + "\n";
  return lines;
}

// Row `i` of `rows` as the fields of its run --trace record.
json RowJson(std::span<const TraceRow> rows, std::size_t i, const HeadlessWindow& window) {
  const TraceRow& row = rows[i];
  json object;
  object["press"] = row.press;
  object["line"] = row.line < 0 ? json(nullptr) : json(row.line);
  object["kind"] = row.line < 0 ? json(nullptr) : json(StatementKindText(row.kind));
  object["next"] = row.next < 0 ? json(nullptr) : json(row.next);
  json changed = json::array();
  for (std::size_t k = 1; k <= kLetterCount; ++k) {
    if ((row.written >> k & 1U) == 0) continue;
    changed.push_back({{"name", std::string(1, LetterAt(k))},
                       {"base4", FormatQuaternary(row.values[k])},
                       {"decimal", SignedValueOf(row.values[k])}});
  }
  object["changed"] = changed;
  json log = json::array();
  for (int line = row.firstLogLine; line < row.logLineEnd; ++line) {
    log.push_back(window.GetLogLine(line));
  }
  object["log"] = log;
  object["narration"] = TraceNarration(rows, i);
  return object;
}

TEST(TraceProperty, RowsAreTheRunTraceAndGoingBackIsExact) {
  TraceProgramMaker maker(2417U);
  TemporaryFolder folder;
  for (int n = 0; n < 150; ++n) {
    const std::string program = maker.Program();
    const std::vector<std::optional<std::string>> answers = maker.Answers();
    TracedBench traced(program, answers);
    traced.PressToEnd(200);
    const std::vector<TraceRow> rows(RunTraceRows(traced.bench()).begin(),
                                     RunTraceRows(traced.bench()).end());
    ASSERT_FALSE(rows.empty());

    // The rows are the run --trace records of the same program and answers, field by field.
    const std::string path = folder.Write("p" + std::to_string(n) + ".kvn", program);
    const CliResult cli = RunCliWith({"run", "--trace", path}, AnswerLines(answers));
    std::istringstream records(cli.out);
    std::size_t i = 0;
    for (std::string line; std::getline(records, line);) {
      json record = json::parse(line);
      if (record.at("action") == "stop") continue;
      ASSERT_LT(i, rows.size()) << program;
      for (const char* key : {"format", "trace", "path", "action"}) record.erase(key);
      EXPECT_EQ(record, RowJson(rows, i, traced.window())) << program << "\nrow " << i;
      ++i;
    }
    EXPECT_EQ(i, rows.size()) << program;

    // Going back to row K leaves the state of K presses, made afresh.
    const auto k = static_cast<std::size_t>(maker.Pick(1, static_cast<int>(rows.size())));
    TracedBench fresh(program, answers);
    for (std::size_t press = 0; press < k; ++press) fresh.Press();
    // Each Step Back drops exactly the latest row and leaves the others as they were.
    while (RunTraceRows(traced.bench()).size() > k + 1) {
      const std::size_t before = RunTraceRows(traced.bench()).size();
      ASSERT_EQ(StepBack(traced.bench()), StepBackOutcome::kSteppedBack);
      const auto after = RunTraceRows(traced.bench());
      ASSERT_EQ(after.size(), before - 1);
      EXPECT_EQ(RowJson(after, after.size() - 1, traced.window()),
                RowJson(rows, after.size() - 1, traced.window()));
    }
    ASSERT_TRUE(GoBackTo(traced.bench(), k));
    EXPECT_EQ(traced.State(), fresh.State()) << program << "\nback to " << k;
    EXPECT_EQ(RunTraceRows(traced.bench()).size(), k);
  }
}

// The rows of a run before the latest come back when Step Back undoes the latest start press,
// until another command forgets the presses; rows it forgot cannot be gone back to.
TEST(TraceTable, RunsStepBackAndForgetting) {
  TracedBench traced("var a;\nbegin\na:=1;\nend.", {});
  traced.PressToEnd(10);
  ASSERT_EQ(RunTraceRows(traced.bench()).size(), 5U);
  traced.Press();  // the start press of a second run
  ASSERT_EQ(RunTraceRows(traced.bench()).size(), 1U);
  EXPECT_EQ(RunTraceRows(traced.bench()).front().press, 1);
  ASSERT_EQ(StepBack(traced.bench()), StepBackOutcome::kSteppedBack);
  EXPECT_EQ(RunTraceRows(traced.bench()).size(), 5U);
  EXPECT_TRUE(CanGoBackTo(traced.bench(), 2));

  traced.Press();
  traced.Press();
  RunCommand(traced.bench(), CommandId::kSyntaxCheck);
  // The rows of the latest run stay to be read; none of them can be gone back to.
  EXPECT_EQ(RunTraceRows(traced.bench()).size(), 2U);
  EXPECT_EQ(traced.bench().trace.rows.size(), 2U);
  EXPECT_FALSE(CanGoBackTo(traced.bench(), 1));
  EXPECT_FALSE(GoBackTo(traced.bench(), 1));
  const std::string state = traced.State();
  traced.Press();
  EXPECT_TRUE(CanGoBackTo(traced.bench(), 2));
  EXPECT_FALSE(CanGoBackTo(traced.bench(), 1));
  EXPECT_FALSE(CanGoBackTo(traced.bench(), 4));
  ASSERT_TRUE(GoBackTo(traced.bench(), 2));
  // Back to where the forgetting left it, but for the Syntax Check's own log lines.
  EXPECT_EQ(traced.State(), state);
}

// The letters the next press writes are those a learner is asked to predict.
TEST(Predict, LettersTheNextPressWrites) {
  TracedBench traced("var a,c;\nbegin\nreadln(a,b);\nif\na>b\nthen\nc:=a+b;\nelse\nc:=1;\nend.",
                     {"3", "1"});
  // Before each press: idle, the var line, begin, readln, if, then c:=a+b, end.
  const std::vector<std::string> letters = {"", "ac", "", "ab", "", "c", ""};
  for (const std::string& expected : letters) {
    const std::uint32_t writes = LettersTheNextPressWrites(traced.bench());
    std::string named;
    for (std::size_t k = 1; k <= kLetterCount; ++k) {
      if ((writes >> k & 1U) != 0) named.push_back(LetterAt(k));
    }
    EXPECT_EQ(named, expected) << "before press " << RunTraceRows(traced.bench()).size() + 1;
    traced.Press();
  }
}

TEST(Predict, ValuesAPredictionNames) {
  struct Case {
    const char* text;
    std::optional<const char*> display;  // the value as the Watch shows it; nullopt: none
  };
  const Case cases[] = {
      {"10", "0000.0000.0000.0000.0000.0010."},
      {"-3", "3333.0000.0000.0000.0000.0003."},
      {"-0", "3333.0000.0000.0000.0000.0000."},
      {"33333333333333333333", "0000.3333.3333.3333.3333.3333."},
      {"333333333333333333333", std::nullopt},  // 21 digits: more than 40 bits
      {"4", std::nullopt},                      // no base-4 digit
      {"", std::nullopt},
      {"-", std::nullopt},
      {"a", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<NumberBytes> value = PredictedValue(c.text);
    ASSERT_EQ(value.has_value(), c.display.has_value()) << c.text;
    if (value) {
      EXPECT_EQ(FormatQuaternary(*value), *c.display) << c.text;
    }
  }
}

// Right, wrong, unreadable and empty predictions, the score, and Step Back taking a press's
// predictions with it.
TEST(Predict, PressesJudgeThePredictionsAndStepBackTakesThem) {
  TracedBench traced("var a,b,c;\nbegin\nreadln(a,b);\nc:=a+b;\nend.", {"3", "1"});
  for (int press = 0; press < 3; ++press) traced.Press();
  Workbench& bench = traced.bench();
  EXPECT_EQ(ScoreText(ScoreOfRun(bench)), "");
  Predict(bench, 'a', "3");  // right
  Predict(bench, 'b', "2");  // wrong: b gets 1
  Predict(bench, 'b', "x");  // replaces the 2, and is no value: wrong
  Predict(bench, 'c', "0");  // taken back below, so not made
  Predict(bench, 'c', "");
  traced.Press();
  const TraceRow& read = RunTraceRows(bench).back();
  ASSERT_EQ(read.predictions.size(), 2U);
  EXPECT_EQ(read.predictions[0].letter, 'a');
  EXPECT_TRUE(read.predictions[0].right);
  EXPECT_EQ(read.predictions[1].text, "x");
  EXPECT_FALSE(read.predictions[1].right);
  EXPECT_EQ(ScoreText(ScoreOfRun(bench)), "1 of 2 predictions right");

  Predict(bench, 'c', "10");  // 3 + 1 = 10 in base 4
  traced.Press();
  EXPECT_EQ(ScoreText(ScoreOfRun(bench)), "2 of 3 predictions right");
  // Step Back takes the press and its prediction; a new prediction for the same press counts.
  ASSERT_EQ(StepBack(bench), StepBackOutcome::kSteppedBack);
  EXPECT_EQ(ScoreText(ScoreOfRun(bench)), "1 of 2 predictions right");
  EXPECT_TRUE(bench.trace.pending.empty());
  Predict(bench, 'c', "4");
  traced.Press();
  EXPECT_EQ(ScoreText(ScoreOfRun(bench)), "1 of 3 predictions right");
  // A new run starts a new score.
  traced.Press();
  traced.Press();
  Predict(bench, 'a', "0");
  traced.Press();
  EXPECT_EQ(ScoreText(ScoreOfRun(bench)), "1 of 1 prediction right");
}

}  // namespace
}  // namespace korvane
