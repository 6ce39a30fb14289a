// SPDX-License-Identifier: MIT
// The window's words for the core's texts: in English they are the core's own, byte for byte,
// so that the translations' sources cannot drift from what the core says.
#include <gtest/gtest.h>

#include <QString>
#include <sstream>
#include <string>

#include "desktop/core_words.h"
#include "grading/task_file.h"
#include "grading/task_grading.h"
#include "interpreter/narration.h"
#include "interpreter/step_back.h"
#include "interpreter/trace.h"
#include "language/diagnostics.h"
#include "language/error_explanations.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/run_state.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/commands.h"
#include "workbench/program_file.h"
#include "workbench/spoken_outcome.h"

namespace korvane::desktop {
namespace {

QString Bytes(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(CoreWords, EveryExplanationsSourceIsTheCoresEnglish) {
  for (int code = 1; code <= kLastErrorCode; ++code) {
    const ErrorExplanation* core = ExplainError(code);
    ASSERT_NE(core, nullptr);
    ASSERT_NE(CoreWords::ExplanationSource(code), nullptr) << ErrorName(code);
    EXPECT_EQ(std::string_view(CoreWords::ExplanationSource(code)), core->explanation)
        << ErrorName(code);
    EXPECT_EQ(CoreWords::Explanation(code), Bytes(core->explanation)) << ErrorName(code);
  }
  // no explanation beyond the codes
  EXPECT_EQ(CoreWords::ExplanationSource(0), nullptr);
  EXPECT_EQ(CoreWords::ExplanationSource(kLastErrorCode + 1), nullptr);
  EXPECT_TRUE(CoreWords::Explanation(kLastErrorCode + 1).isEmpty());
}

TEST(CoreWords, TheStatusTextsAreTheCoresEnglish) {
  for (const StepBackOutcome kind : {StepBackOutcome::kSteppedBack, StepBackOutcome::kNoPress,
                                     StepBackOutcome::kForgotten, StepBackOutcome::kTextChanged}) {
    EXPECT_EQ(CoreWords::StepBackRefusal(kind), Bytes(StepBackStatusText(kind)));
  }
  EXPECT_EQ(CoreWords::EditRefused(), Bytes(kEditRefusedStatus));
  EXPECT_EQ(CoreWords::NoTarget(), Bytes(kNoTargetStatus));
  EXPECT_EQ(CoreWords::WatchHeader(kWatchNameHeader), Bytes(kWatchNameHeader));
  EXPECT_EQ(CoreWords::WatchHeader(kWatchValueHeader), Bytes(kWatchValueHeader));
  EXPECT_EQ(CoreWords::WatchHeader("a"), std::nullopt);
  const PredictionScore scores[] = {{0, 0}, {1, 1}, {0, 1}, {2, 3}, {7, 9}};
  for (const PredictionScore& score : scores) {
    EXPECT_EQ(CoreWords::Score(score), Bytes(ScoreText(score))) << score.right << "/" << score.made;
  }
}

TEST(CoreWords, ThePhrasesWordsAreTheCoresPatterns) {
  std::vector<const char*> core;
  for (const std::span<const char* const> patterns :
       {NarrationPatterns(), GradingPatterns(), WorkLinePatterns(), FileWordPatterns(),
        FileReasonPatterns()}) {
    core.insert(core.end(), patterns.begin(), patterns.end());
  }
  const std::span<const char* const> shown = CoreWords::PhraseSources();
  ASSERT_EQ(shown.size(), core.size());
  for (std::size_t i = 0; i < core.size(); ++i) {
    EXPECT_EQ(std::string_view(shown[i]), std::string_view(core[i])) << i;
  }
}

// Each row of a run that meets most of what a narration says: in English the window's words
// are the core's, and a value or program text holding a "%1" stays as it is.
TEST(CoreWords, EachNarrationIsWordedAsTheCoreWordsIt) {
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  SetUpWatch(bench);
  window.SetProgramText(
      "var a,b,c;\nbegin\nreadln(a,b);\nreadln(c);\nc:=a+b;\nb:=a;\nc:=a shl 3333;\n"
      "c:=33333333333333333333+1;\nif\na>b\nthen\na:=1\nelse\na:=2;\nif\na<b\nthen\n"
      "a:=3\nelse\nb:=12;\n%1;\n\nend.");
  for (int press = 0; press < 30 && (press == 0 || IsRunning(bench.run)); ++press) {
    RunCommand(bench, CommandId::kExecute, press == 2 ? "3\n9\n" : "");
  }
  const std::span<const TraceRow> rows = RunTraceRows(bench);
  ASSERT_GT(rows.size(), 15u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(CoreWords::Words(TraceNarrationOf(rows, i)), Bytes(TraceNarration(rows, i))) << i;
  }
}

// Check My Work's lines on programs that fail the check, miss values and end otherwise than
// expected: in English the window's words are the core's.
TEST(CoreWords, EachCheckMyWorkLineIsWordedAsTheCoreWordsIt) {
  const std::string taskPath = std::string(KORVANE_SOURCE_DIR) + "/examples/tasks/task.kvt";
  std::istringstream none;
  const TaskFileRead read = ReadTaskFile(taskPath, none);
  ASSERT_TRUE(read.ok) << read.error;
  const TaskPrepared prepared = PrepareTaskCases(read.task, taskPath, TaskCases::kVisible);
  ASSERT_TRUE(prepared.ok) << prepared.error;
  const char* const programs[] = {
      "var a,b;\nbegin\nreadln(a,b);\nB:=a;\nend.",    // fails Syntax Check
      "var a,b,c;\nbegin\nreadln(a,b);\nc:=a;\nend.",  // values missed
      "var a,b,c;\nbegin\nreadln(a);\nc:=a+b;\nend.",  // answers left over, values missed
  };
  int problems = 0;
  for (const char* program : programs) {
    const WorkChecked checked = CheckMyWork(program, prepared.cases, 2, 0);
    ASSERT_FALSE(checked.lines.empty());
    for (const WorkLine& line : checked.lines) {
      EXPECT_EQ(CoreWords::Words(line.words), Bytes(line.text));
      if (line.text.starts_with("  ")) ++problems;
    }
  }
  EXPECT_GT(problems, 0);
}

// Every command of a run that changes values, raises errors, asks, is refused and checks:
// the status line, its spoken form and the whole announcement are the core's English.
TEST(CoreWords, EachOutcomeIsWordedAsTheCoreWordsIt) {
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  SetUpWatch(bench);
  window.SetProgramText("var a,b;\nbegin\nreadln(a);\nb:=a+1;\nB:=a;\nend.");
  const struct {
    CommandId command;
    const char* answers;  // for Execute
  } steps[] = {
      {CommandId::kStepBack, ""},     // nothing to undo: a reason
      {CommandId::kSyntaxCheck, ""},  // errors with explanations and the verdict
      {CommandId::kExecute, ""},      // the start
      {CommandId::kExecute, ""},      // a, b declared: changed values
      {CommandId::kExecute, ""},     {CommandId::kExecute, "9\n"},  // a refused answer: WRONG_INPUT
      {CommandId::kExecute, ""},                                    // b changes
      {CommandId::kExecute, ""},                                    // UNKNOWN_STRING
      {CommandId::kStepBack, ""},                                   // undone
      {CommandId::kOptimize, ""},                                   // forgets the presses
      {CommandId::kStepBack, ""},                                   // forgotten: a reason
      {CommandId::kStop, ""},
  };
  int spokenChanges = 0;
  int spokenErrors = 0;
  for (const auto& step : steps) {
    const Outcome outcome = RunCommand(bench, step.command, step.answers);
    SCOPED_TRACE(outcome.status);
    if (outcome.runStatus) {
      EXPECT_EQ(CoreWords::RunStatus(*outcome.runStatus), Bytes(outcome.status));
    }
    if (!outcome.spokenStatus.empty()) {
      ++spokenChanges;
      EXPECT_EQ(CoreWords::SpokenRunStatus(*outcome.runStatus, outcome.changedValues),
                Bytes(outcome.spokenStatus));
    }
    if (!outcome.errors.empty()) ++spokenErrors;
    EXPECT_EQ(CoreWords::Reason(outcome), Bytes(outcome.reason));
    EXPECT_EQ(CoreWords::Spoken(outcome, window), Bytes(SpokenOutcome(outcome, window)));
    EXPECT_EQ(CoreWords::SpokenErrors(outcome), Bytes(SpokenErrors(outcome)));
  }
  // the table met what it is there for
  EXPECT_GE(spokenChanges, 2);
  EXPECT_GE(spokenErrors, 2);
}

}  // namespace
}  // namespace korvane::desktop
