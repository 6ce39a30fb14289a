// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "window/window_operations.h"
#include "workbench/outcome.h"

namespace korvane {

// One sentence of an announcement and what it says, for a front end that words the sentences
// in its own language: the status line (with the changed values), why the command did
// nothing, an error line as the log has it, what an error code means, or a message of the log
// without its "MESSAGE: " mark. `text` is the English sentence; `code` the error code a
// kExplanation explains.
struct SpokenSentence {
  enum class Kind { kStatus, kReason, kErrorLine, kExplanation, kMessage };
  Kind kind = Kind::kStatus;
  std::string text;
  int code = 0;
};

// The sentences a screen reader announces of one command's `outcome`, in order: the status
// line (with the values an Execute press or a Step Back changed), or why the command did
// nothing; then each error line the command wrote, followed by what its code means; then, for
// a command other than Execute and Step Back, the last message it logged (a check's verdict,
// the file saved), read from `window`'s log. None for a command that belongs to the front end
// (Exit, About); an empty sentence is left out.
std::vector<SpokenSentence> SpokenSentences(const Outcome& outcome, const WindowOperations& window);

// The error lines of `outcome`, each followed by what its code means, as SpokenSentences has
// them; none without errors.
std::vector<SpokenSentence> SpokenErrorSentences(const Outcome& outcome);

// What goes between the words said so far, `spoken`, and the next sentence: nothing at the
// start, a blank after a sentence that ends with its own full stop, else ". ".
std::string_view PauseAfter(std::string_view spoken);

// SpokenSentences joined into the announcement, in English.
std::string SpokenOutcome(const Outcome& outcome, const WindowOperations& window);

// SpokenErrorSentences joined as SpokenOutcome joins them; empty without errors.
std::string SpokenErrors(const Outcome& outcome);

}  // namespace korvane
