// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <vector>

#include "language/phrase.h"

namespace korvane {

// The words of what is wrong with a cases or task file, or with the task's reference: each
// English with %1, %2 and %3 for the values it names, in the order of FileWordPatterns().
enum class FileWord {
  kAtLine,  // "PATH:LINE: what"
  kCannotRead,
  kTaskFile,
  kCasesFile,
  kBeforeFirstCase,
  kNotCasesLine,
  kNoCase,
  kCaseNeedsName,
  kNameUsed,
  kTooManyCases,
  kVerdictAgain,
  kNotVerdict,
  kNotVariable,
  kValueAgain,
  kValueOf,
  kTooLarge,
  kNotNumber,
  kFileTooLong,
  kLineTooLong,
  kNotPresses,
  kReferenceNeedsPath,
  kNotHiddenCount,
  kNotPoints,
  kHiddenAlone,
  kCopyHoldsNoHidden,
  kNotTaskLine,
  kBelongsToTask,
  kTitleAgain,
  kPressLimitAgain,
  kReferenceAgain,
  kHiddenCountAgain,
  kAllowAgain,
  kPointsAgain,
  kHiddenAgain,
  kTitleNeedsText,
  kNotHelp,
  kWriteAllow,
  kReferenceUnread,
  kReferenceFailsCheck,
  kReferenceDoesNotEnd,
  kCount
};

// Every pattern of FileWord, in its order.
std::span<const char* const> FileWordPatterns();

// `word` with `values` in its places. Never fails.
Phrase FileSays(FileWord word, std::vector<Phrase> values = {});

// "PATH:LINE: what", PATH as ShownPath shows it.
Phrase AtLine(const std::string& path, int line, Phrase what);

// `phrase` with every control byte of its values as \xHH, as ShownPath shows a path.
Phrase ShownValues(Phrase phrase);

}  // namespace korvane
