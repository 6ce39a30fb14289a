// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "grading/task_file.h"
#include "grading/task_grading.h"
#include "language/limits.h"
#include "tests/cli_run.h"
#include "tests/test_support.h"
#include "workbench/program_file.h"

namespace korvane {
namespace {

using nlohmann::json;

const std::string kExample = std::string(KORVANE_SOURCE_DIR) + "/examples/tasks/";
const std::string kTask = kExample + "task.kvt";
const std::string kReference = kExample + "reference.kvn";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TaskFile ReadExampleTask() {
  std::istringstream none;
  TaskFileRead read = ReadTaskFile(kTask, none);
  EXPECT_TRUE(read.ok) << read.error;
  return read.task;
}

// Every malformed line of a task file, with the line the error names and what it says.
struct BadTask {
  const char* text;
  int line;
  const char* says;
};

class BadTaskLine : public testing::TestWithParam<BadTask> {};

TEST_P(BadTaskLine, IsRefusedAtItsLine) {
  const BadTask& bad = GetParam();
  const TaskFileRead read = ParseTaskLines(Lines(bad.text), "t.kvt");
  ASSERT_FALSE(read.ok);
  EXPECT_EQ(read.error.rfind("t.kvt:" + std::to_string(bad.line) + ": ", 0), 0u) << read.error;
  EXPECT_NE(read.error.find(bad.says), std::string::npos) << read.error;
}

INSTANTIATE_TEST_SUITE_P(
    TaskFile, BadTaskLine,
    testing::Values(
        // a title without its text, and a second title
        BadTask{"title\ncase c\n", 1, "a title needs its text"},
        BadTask{"title A\ntitle B\ncase c\n", 2, "has its title already on line 1"},
        // press limits that are not a count of at least 1, and a second one
        BadTask{"max-presses 0\ncase c\n", 1, "'0' is not a number of presses"},
        BadTask{"max-presses -3\ncase c\n", 1, "'-3' is not a number of presses"},
        BadTask{"max-presses 99999999999999999999\ncase c\n", 1, "is not a number of presses"},
        BadTask{"max-presses 5\nmax-presses 6\ncase c\n", 2, "press limit already on line 1"},
        // a reference without its path, and a second one
        BadTask{"reference\ncase c\n", 1, "a reference needs its path"},
        BadTask{"reference a.kvn\nreference b.kvn\ncase c\n", 2, "reference already on line 1"},
        // an unknown help, a word other than no or yes, the same help twice
        BadTask{"allow undo no\ncase c\n", 1, "'undo' is not a help a task can turn off"},
        BadTask{"allow optimize never\ncase c\n", 1, "write 'allow optimize no'"},
        BadTask{"allow optimize\ncase c\n", 1, "write 'allow optimize no'"},
        BadTask{"allow optimize no\nallow optimize yes\ncase c\n", 2, "already on line 1"},
        // a count of hidden cases that is no count, and a second one
        BadTask{"hidden-cases x\n", 1, "'x' is not a count of hidden cases"},
        BadTask{"hidden-cases 1\nhidden-cases 2\n", 2, "already on line 1"},
        // a learner's copy, which counts hidden cases, with a hidden case of its own
        BadTask{"hidden-cases 1\ncase c\nhidden\n", 3,
                "a learner's copy (its 'hidden-cases' "
                "stands on line 1) holds no hidden case"},
        // a task's line inside a case
        BadTask{"case c\ntitle A\n", 2, "belongs to the task: it stands before the first case"},
        BadTask{"case c\ntext more\n", 2, "belongs to the task"},
        BadTask{"case c\nreference r.kvn\n", 2, "belongs to the task"},
        // a case's line before the first case
        BadTask{"points 2\ncase c\n", 1, "stands before the first case"},
        BadTask{"hidden\ncase c\n", 1, "stands before the first case"},
        // points out of range or twice; hidden with words after it or twice
        BadTask{"case c\npoints 0\n", 2, "'0' is not a number of points"},
        BadTask{"case c\npoints 1000001\n", 2, "is not a number of points"},
        BadTask{"case c\npoints 2\npoints 3\n", 3, "the case has its points already on line 2"},
        BadTask{"case c\nhidden yes\n", 2, "'hidden' stands alone on its line"},
        BadTask{"case c\nhidden\nhidden\n", 3, "the case has its hidden already on line 2"},
        // a line of no kind, named with the task's keywords
        BadTask{"case c\nweight 3\n", 2, "is not a line of a task file"},
        // no case, and a zero count of hidden cases does not stand for one
        BadTask{"title A\n", 1, "the file holds no case"},
        BadTask{"hidden-cases 0\n", 1, "the file holds no case"},
        // the cases' own faults keep their messages
        BadTask{"case c\nq = x\n", 2, "the value of q"}));

TEST(TaskFile, ReadsEveryLineOfATask) {
  const std::string text =
      "title  Two numbers \n"
      "text   indented, with blanks kept  \n"
      "text\n"
      "text \xE9t\xE9\n"
      "max-presses 12\n"
      "reference sub/ref.kvn\n"
      "allow breakpoints no\n"
      "allow explanations yes\n"
      "allow check-my-work no\n"
      "case one\n"
      "points 4\n"
      "answer 1\n"
      "case two\n"
      "hidden\n";
  const TaskFileRead read = ParseTaskLines(Lines(text), "/srv/tasks/t.kvt");
  ASSERT_TRUE(read.ok) << read.error;
  const TaskFile& task = read.task;
  EXPECT_EQ(task.title, "Two numbers");
  EXPECT_EQ(task.text,
            (std::vector<std::string>{"  indented, with blanks kept  ", "", "\xE9t\xE9"}));
  EXPECT_EQ(task.maxPresses, 12);
  EXPECT_EQ(task.reference, "sub/ref.kvn");
  EXPECT_EQ(task.referencePath, "/srv/tasks/sub/ref.kvn");
  EXPECT_EQ(task.referenceLine, 6);
  EXPECT_TRUE(task.Allows(TaskHelp::kStepBack));
  EXPECT_FALSE(task.Allows(TaskHelp::kBreakpoints));
  EXPECT_TRUE(task.Allows(TaskHelp::kExplanations));
  EXPECT_TRUE(task.Allows(TaskHelp::kOptimize));
  EXPECT_FALSE(task.Allows(TaskHelp::kCheckMyWork));
  ASSERT_EQ(task.cases.size(), 2u);
  EXPECT_EQ(task.cases[0].points, 4);
  EXPECT_FALSE(task.cases[0].hidden);
  EXPECT_EQ(task.cases[1].points, 1);
  EXPECT_TRUE(task.cases[1].hidden);
  EXPECT_EQ(task.HiddenCount(), 1);
}

TEST(TaskFile, ACasesFileIsATaskWithoutATitle) {
  const std::string cases = std::string(KORVANE_SOURCE_DIR) + "/examples/grading/cases.txt";
  std::istringstream none;
  const CasesFileRead asCases = ReadCasesFile(cases, none);
  const TaskFileRead asTask = ReadTaskFile(cases, none);
  ASSERT_TRUE(asCases.ok && asTask.ok) << asTask.error;
  EXPECT_TRUE(asTask.task.title.empty());
  EXPECT_TRUE(asTask.task.reference.empty());
  ASSERT_EQ(asTask.task.cases.size(), asCases.cases.size());
  for (std::size_t i = 0; i < asCases.cases.size(); ++i) {
    EXPECT_EQ(asTask.task.cases[i].name, asCases.cases[i].name);
    EXPECT_EQ(asTask.task.cases[i].answers, asCases.cases[i].answers);
    EXPECT_EQ(asTask.task.cases[i].values.size(), asCases.cases[i].values.size());
  }
  // A task that cannot be read says it is a task file.
  const TaskFileRead missing = ReadTaskFile(kExample + "none.kvt", none);
  EXPECT_EQ(missing.error.rfind("task file ", 0), 0u) << missing.error;
}

// The learner's copy the command makes holds nothing of a hidden case, keeps every visible
// expectation of the reference, and is the example's learner.kvt.
TEST(LearnerCopy, HoldsNothingOfAHiddenCase) {
  const CliResult made = RunCliWith({"task", "student", kTask});
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, ReadBytes(kExample + "learner.kvt"));
  EXPECT_EQ(made.out.find("reference"), std::string::npos);

  const TaskFile task = ReadExampleTask();
  const TaskPrepared all = PrepareTaskCases(task, kTask, TaskCases::kAll);
  ASSERT_TRUE(all.ok) << all.error;
  const std::vector<std::string> copyLines = Lines(made.out);
  const auto holdsLine = [&copyLines](const std::string& line) {
    return std::find(copyLines.begin(), copyLines.end(), line) != copyLines.end();
  };
  int hidden = 0;
  for (const PreparedCase& prepared : all.cases) {
    if (!prepared.source.hidden) continue;
    ++hidden;
    EXPECT_EQ(made.out.find(prepared.source.name), std::string::npos) << prepared.source.name;
    for (const std::string& answer : prepared.source.answers) {
      EXPECT_FALSE(holdsLine("answer " + answer)) << answer;
    }
    for (const ExpectedValue& value : prepared.values) {
      const std::string cell = FormatQuaternary(value.bytes);
      EXPECT_FALSE(holdsLine(std::string(1, value.letter) + " = " + cell)) << cell;
      const std::string decimal = std::to_string(SignedValueOf(value.bytes));
      EXPECT_FALSE(holdsLine(std::string(1, value.letter) + " = " + decimal)) << decimal;
    }
  }
  ASSERT_GT(hidden, 0);

  // Read back, the copy's cases are exactly the visible ones with the reference's values.
  TaskFileRead copy = ParseTaskLines(copyLines, "learner.kvt");
  ASSERT_TRUE(copy.ok) << copy.error;
  EXPECT_EQ(copy.task.HiddenCount(), hidden);
  EXPECT_EQ(copy.task.title, task.title);
  EXPECT_EQ(copy.task.text, task.text);
  EXPECT_EQ(copy.task.maxPresses, task.maxPresses);
  EXPECT_EQ(copy.task.allowed, task.allowed);
  std::size_t k = 0;
  for (const PreparedCase& prepared : all.cases) {
    if (prepared.source.hidden) continue;
    ASSERT_LT(k, copy.task.cases.size());
    const GradeCase& learner = copy.task.cases[k++];
    EXPECT_EQ(learner.name, prepared.source.name);
    EXPECT_EQ(learner.points, prepared.source.points);
    EXPECT_EQ(learner.answers, prepared.source.answers);
    EXPECT_EQ(learner.verdict, prepared.verdict);
    ASSERT_EQ(learner.values.size(), prepared.values.size());
    for (std::size_t v = 0; v < learner.values.size(); ++v) {
      EXPECT_EQ(learner.values[v].letter, prepared.values[v].letter);
      EXPECT_EQ(learner.values[v].bytes, prepared.values[v].bytes);
    }
  }
  EXPECT_EQ(k, copy.task.cases.size());
}

TEST(LearnerCopy, WritesTheFileNamedByO) {
  TemporaryFolder folder;
  const std::string out = folder / "copy.kvt";
  const CliResult made = RunCliWith({"task", "student", kTask, "-o", out});
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "");
  EXPECT_EQ(ReadBytes(out), ReadBytes(kExample + "learner.kvt"));
  const CliResult bad = RunCliWith({"task", "student", kTask, "-o", folder / "no/such/x"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("task: -o "), std::string::npos) << bad.err;
}

// A task whose reference cannot be used, or does not meet a case, is named by task check at
// the line at fault; the learner's copy and grade --task refuse it alike.
struct FaultyTask {
  const char* reference;  // the reference's text; nullptr for none written
  const char* cases;
  int line;
  const char* says;
};

class TaskCheck : public testing::TestWithParam<FaultyTask> {};

TEST_P(TaskCheck, NamesTheLineAtFault) {
  const FaultyTask& faulty = GetParam();
  TemporaryFolder folder;
  if (faulty.reference != nullptr) folder.Write("ref.kvn", faulty.reference);
  const std::string task =
      folder.Write("t.kvt", std::string("title T\nreference ref.kvn\n") + faulty.cases);
  const std::string at = task + ":" + std::to_string(faulty.line) + ": ";
  const CliResult check = RunCliWith({"task", "check", task});
  EXPECT_EQ(check.status, 2);
  EXPECT_NE(check.err.find("korvane-cli: " + at), std::string::npos) << check.err;
  EXPECT_NE(check.err.find(faulty.says), std::string::npos) << check.err;
  const CliResult student = RunCliWith({"task", "student", task});
  const CliResult grade = RunCliWith({"grade", "--task", task, kReference});
  if (std::string(faulty.says).find("does not meet") == std::string::npos) {
    EXPECT_EQ(student.status, 2);
    EXPECT_NE(student.err.find(at), std::string::npos) << student.err;
    EXPECT_EQ(grade.status, 2);
    EXPECT_NE(grade.err.find(at), std::string::npos) << grade.err;
  }
}

constexpr char kSum[] = "var a,b;\nbegin\nreadln(a);\nb:=a+a;\nend.\n";

INSTANTIATE_TEST_SUITE_P(Task, TaskCheck,
                         testing::Values(
                             // the reference is not there
                             FaultyTask{nullptr, "case c\nanswer 1\n", 2, "cannot be read"},
                             // the reference fails Syntax Check
                             FaultyTask{"var a;\nbegin\na:=1\nend.\n", "case c\n", 2,
                                        "fails Syntax Check at stage"},
                             // the reference does not end within the task's press limit
                             FaultyTask{kSum, "max-presses 2\ncase c\nanswer 1\n", 4,
                                        "does not end its run on case 'c' ('press-limit')"},
                             // a case writes a value the reference does not leave
                             FaultyTask{kSum, "case one\nanswer 1\ncase two\nanswer 2\nb = 5\n", 5,
                                        "the reference does not meet case 'two': b is 4"},
                             // a case expects a verdict the reference does not give
                             FaultyTask{kSum, "case one\nanswer 1\nverdict press-limit\n", 3,
                                        "does not meet case 'one': the run gave 'ended'"}));

TEST(TaskCheck, ASoundTaskPasses) {
  const CliResult check = RunCliWith({"task", "check", kTask});
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.err, "");
  const CliResult usage = RunCliWith({"task", "grade", kTask});
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.err.find("task: give 'student TASK' or 'check TASK'"), std::string::npos);
}

// grade --task: the task's reference, points and press limit; the reports carry the points.
TEST(GradeTask, ScoresByPoints) {
  const CliResult graded =
      RunCliWith({"grade", "--task", kTask, "--json", kExample + "submissions"});
  ASSERT_EQ(graded.status, 1) << graded.err;
  std::map<std::string, json> byName;
  for (const std::string& line : Lines(graded.out)) {
    const json object = json::parse(line);
    if (object.contains("path")) byName[object["path"].get<std::string>()] = object;
  }
  const json& right = byName.at(kExample + "submissions/right.kvn");
  const json& wrong = byName.at(kExample + "submissions/wrong_on_hidden.kvn");
  EXPECT_EQ(right["points"], right["maxPoints"]);
  EXPECT_EQ(right["score"], 1.0);
  // The wrong one fails the hidden case of 3 points alone.
  const TaskFile task = ReadExampleTask();
  long long all = 0;
  long long lost = 0;
  for (const GradeCase& one : task.cases) {
    all += one.points;
    if (one.name == "b is larger") lost = one.points;
  }
  ASSERT_GT(lost, 0);
  EXPECT_EQ(wrong["maxPoints"], all);
  EXPECT_EQ(wrong["points"], all - lost);
  EXPECT_DOUBLE_EQ(wrong["score"].get<double>(),
                   static_cast<double>(all - lost) / static_cast<double>(all));
  for (const json& one : wrong["cases"]) {
    EXPECT_EQ(one["passed"], one["name"] != "b is larger") << one["name"];
    EXPECT_TRUE(one.contains("points"));
  }
  // The CSV carries the points; grade --cases writes none.
  TemporaryFolder folder;
  const CliResult csv =
      RunCliWith({"grade", "--task", kTask, "--csv", folder / "r.csv", kExample + "submissions"});
  EXPECT_EQ(ReadBytes(folder / "r.csv").rfind("path,score,points,maxPoints,", 0), 0u);
  const CliResult cases =
      RunCliWith({"grade", "--cases", kTask, "--json", kExample + "submissions/right.kvn"});
  EXPECT_EQ(cases.out.find("\"points\""), std::string::npos);
  // The command line's press limit wins over the task's.
  const CliResult capped = RunCliWith(
      {"grade", "--task", kTask, "--max-presses", "2", kExample + "submissions/right.kvn"});
  EXPECT_EQ(capped.status, 2);
  EXPECT_NE(capped.err.find("does not end its run"), std::string::npos) << capped.err;
  const CliResult both = RunCliWith({"grade", "--task", kTask, "--cases", kTask, kReference});
  EXPECT_EQ(both.status, 2);
}

// The example's program and variants of it: a moved block, a changed operator, a changed
// constant.
std::vector<std::string> ExampleVariants() {
  const std::string reference = ReadBytes(kReference);
  const auto replaced = [&reference](const std::string& from, const std::string& to) {
    std::string text = reference;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  std::string moved = replaced("s:=a+b;\np:=s shl 10;\n", "");
  moved.replace(moved.find("end."), 4, "s:=a+b;\np:=s shl 10;\nend.");
  return {reference, ReadBytes(kExample + "submissions/wrong_on_hidden.kvn"),
          // the sum moved below the if-block, which uses nothing of it
          moved, replaced("a>b", "a<b"), replaced("shl 10", "shl 2")};
}

// Check My Work gives each visible case the same result as grade --task --json.
TEST(CheckMyWork, AgreesWithGrade) {
  const TaskFile task = ReadExampleTask();
  const TaskPrepared visible = PrepareTaskCases(task, kTask, TaskCases::kVisible);
  ASSERT_TRUE(visible.ok) << visible.error;
  TemporaryFolder folder;
  int variant = 0;
  for (const std::string& text : ExampleVariants()) {
    const std::string path = folder.Write("v" + std::to_string(variant++) + ".kvn", text);
    const CliResult graded = RunCliWith({"grade", "--task", kTask, "--json", path});
    const json object = json::parse(Lines(graded.out).front());
    const ProgramFileRead read = ReadProgramFile(path, kMaxProgramLines);
    const WorkChecked checked =
        CheckMyWork(read.text, visible.cases, task.HiddenCount(), task.maxPresses);
    int passed = 0;
    std::size_t k = 0;
    ASSERT_EQ(object["cases"].size(), task.cases.size());
    for (std::size_t i = 0; i < task.cases.size(); ++i) {
      if (task.cases[i].hidden) continue;
      const json& one = object["cases"][i];
      ASSERT_LT(k, checked.graded.cases.size());
      const CaseResult& mine = checked.graded.cases[k++];
      EXPECT_EQ(mine.name, one["name"]);
      EXPECT_EQ(mine.passed, one["passed"]) << path << " " << mine.name;
      EXPECT_EQ(json(mine.problems), one["problems"]);
      passed += mine.passed ? 1 : 0;
    }
    EXPECT_EQ(checked.passed, passed);
    EXPECT_EQ(checked.lines.back().text, "2 more cases will be run when your work is graded");
    EXPECT_EQ(checked.lines[checked.lines.size() - 2].text,
              std::to_string(passed) + " of 3 visible cases passed");
  }
}

TEST(CheckMyWork, ShowsTheSentencesOfGradeAndTheirLines) {
  const TaskFile task = ReadExampleTask();
  const TaskPrepared visible = PrepareTaskCases(task, kTask, TaskCases::kVisible);
  ASSERT_TRUE(visible.ok);
  // "a<b" picks the smaller: the case "a is larger" fails at the line that sets m.
  std::string text = ReadProgramFile(kReference, kMaxProgramLines).text;
  text.replace(text.find("a>b"), 3, "a<b");
  const WorkChecked checked = CheckMyWork(text, visible.cases, 0, task.maxPresses);
  ASSERT_GE(checked.lines.size(), 3u);
  EXPECT_EQ(checked.lines[0].text, "case 'a is larger': failed");
  const std::vector<std::string> program = Lines(text);
  ASSERT_GE(checked.lines[0].programLine, 0);
  EXPECT_EQ(program[static_cast<std::size_t>(checked.lines[0].programLine)], "m:=b;");
  EXPECT_EQ(checked.lines[1].text.rfind("  m is 2 (", 0), 0u) << checked.lines[1].text;
  EXPECT_EQ(checked.lines[2].text.rfind("  first difference: m took 2 (", 0), 0u);
  // No hidden case: no line about them.
  EXPECT_EQ(checked.lines.back().text, "2 of 3 visible cases passed");
  // A program failing Syntax Check: its first error, at its line.
  const WorkChecked broken =
      CheckMyWork("var a;\nbegin\na:=1\nend.", visible.cases, 2, task.maxPresses);
  EXPECT_EQ(broken.lines[0].text.rfind("the program fails Syntax Check at stage ", 0), 0u);
  EXPECT_EQ(broken.lines[0].programLine, 2);
  EXPECT_EQ(broken.passed, 0);
}

}  // namespace
}  // namespace korvane
