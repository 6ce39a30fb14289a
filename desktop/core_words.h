// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <span>
#include <string_view>

#include "interpreter/narration.h"
#include "interpreter/predict.h"
#include "interpreter/step_back.h"
#include "workbench/outcome.h"

namespace korvane::desktop {

// The window's words for what the core says in English: the core hands over a kind and its
// values, and these word them in the window's language. In English each gives the core's
// own text, byte for byte; the log lines, saved files and korvane-cli keep the core's words.
class CoreWords final : public QObject {
  Q_OBJECT

 public:
  // What error code `code` means, in plain words; empty for a number outside the codes.
  static QString Explanation(int code);
  // The English source of Explanation(code) in the window's table; null outside the codes.
  static const char* ExplanationSource(int code);

  // A phrase of the core (a narration of the Trace Table and the status line's detail, a line
  // of Check My Work, what is wrong with a task file) in the window's words; the program's
  // text, names, values and paths in it stay as they are.
  static QString Words(const Phrase& phrase);
  // The English sources of the phrases' words in the window's table: the narration's, the
  // grading's, Check My Work's and the task file errors' patterns, in that order.
  static std::span<const char* const> PhraseSources();

  // The status line's words for the run's state ("Running: line 03 handled, next 04").
  static QString RunStatus(const RunStatusParts& parts);
  // RunStatus with the values the press changed ("...; changed: a = 5"), for a screen reader;
  // just RunStatus when `changes` is empty.
  static QString SpokenRunStatus(const RunStatusParts& parts, std::string_view changes);

  // Why Step Back did nothing; empty for a press undone.
  static QString StepBackRefusal(StepBackOutcome outcome);
  // Why the status line says a command did nothing: `outcome.reason` in the window's words.
  static QString Reason(const Outcome& outcome);
  // The status lines the window shows of its own accord for the core's rules.
  static QString EditRefused();
  static QString NoTarget();

  // The prediction score of a run ("7 of 9 predictions right"); empty when none was made.
  static QString Score(const PredictionScore& score);

  // The Watch's header captions: the name column's and the value column's, for the core's
  // header bytes `bytes`; nullopt for any other text.
  static std::optional<QString> WatchHeader(std::string_view bytes);

  // What a screen reader announces of `outcome`, as SpokenOutcome says it in English; the
  // error lines and the messages of the log stay as the log has them.
  static QString Spoken(const Outcome& outcome, const WindowOperations& window);
  // The error lines of `outcome`, each followed by what its code means, as SpokenErrors.
  static QString SpokenErrors(const Outcome& outcome);
};

}  // namespace korvane::desktop
