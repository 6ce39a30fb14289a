// SPDX-License-Identifier: MIT
// The window's words for the core's texts: in English they are the core's own, byte for byte,
// so that the translations' sources cannot drift from what the core says.
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "desktop/core_words.h"
#include "interpreter/step_back.h"
#include "language/diagnostics.h"
#include "language/error_explanations.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/commands.h"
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
