// SPDX-License-Identifier: MIT
#include "grading/file_words.h"

#include <array>

#include "workbench/program_file.h"

namespace korvane {
namespace {

// Holds the English wording for faults in cases and task files and builds phrases from it.
// FileSays picks a pattern by its place in this array and attaches the values; AtLine puts such a
// phrase behind a path and line number, and ShownValues escapes the texts a phrase quotes. The
// entries must stand in the order of FileWord: an extra one does not compile, but a forgotten one
// shifts those after it and leaves a null pointer at the end.
constexpr std::array<const char*, static_cast<std::size_t>(FileWord::kCount)> kPatterns = {
    "%1:%2: %3",
    "%1 %2: %3",
    "task file",
    "cases file",
    "'%1' stands before the first case (a case begins with a line 'case NAME')",
    "'%1' is not a line of a cases file (case NAME, answer TEXT, LETTER = VALUE, verdict NAME, "
    "or a comment beginning with #)",
    "the file holds no case (a case begins with 'case NAME')",
    "a case needs a name: 'case NAME'",
    "the case name '%1' is used already on line %2",
    "the file holds more than %1 cases",
    "the case has a verdict already on line %1",
    "'%1' is not a verdict: ended, ended-with-errors, stopped-past-end or press-limit",
    "'%1' is not a variable: a variable is one letter from a to z",
    "%1 has a value already on line %2",
    "the value of %1: %2",
    "'%1' is too large: a value has at most 40 bits (1099511627775)",
    "'%1' is not a number: write it in decimal (13, -5) or as the Watch shows it "
    "(0000.0000.0000.0000.0000.0031.)",
    "the file is longer than 64 MiB",
    "the line is longer than 1 MiB",
    "'%1' is not a number of presses: write a whole number of at least 1",
    "a reference needs its path: 'reference PATH'",
    "'%1' is not a count of hidden cases: write a whole number from 0 to %2",
    "'%1' is not a number of points: write a whole number from 1 to %2",
    "'hidden' stands alone on its line: 'hidden'",
    "a learner's copy (its 'hidden-cases' stands on line %1) holds no hidden case",
    "'%1' is not a line of a task file (title TEXT, text TEXT, max-presses N, reference PATH, "
    "allow HELP no, hidden-cases N, case NAME, answer TEXT, LETTER = VALUE, verdict NAME, points "
    "N, hidden, or a comment beginning with #)",
    "'%1' belongs to the task: it stands before the first case",
    "the task has its title already on line %1",
    "the task has its press limit already on line %1",
    "the task has its reference already on line %1",
    "the task has its count of hidden cases already on line %1",
    "the task has its allow line for %1 already on line %2",
    "the case has its points already on line %1",
    "the case has its hidden already on line %1",
    "a title needs its text: 'title TEXT'",
    "'%1' is not a help a task can turn off: step-back, breakpoints, explanations, optimize or "
    "check-my-work",
    "write 'allow %1 no' (or yes), not '%2'",
    "the reference %1 cannot be read: %2",
    "the reference %1 fails Syntax Check at stage %2: %3",
    "the reference does not end its run on case '%1' ('%2')",
};

}  // namespace

std::span<const char* const> FileWordPatterns() {
  // The array has static storage, so the span stays valid for the whole run.
  return kPatterns;
}

Phrase FileSays(FileWord word, std::vector<Phrase> values) {
  // The enumerator is the index, so kCount, one past the last pattern, must not be passed. The
  // middle member, the plain text, stays empty because the words come from the pattern.
  return {kPatterns[static_cast<std::size_t>(word)], {}, std::move(values)};
}

Phrase AtLine(const std::string& path, int line, Phrase what) {
  return FileSays(FileWord::kAtLine, {PlainPhrase(ShownPath(path)),
                                      PlainPhrase(std::to_string(line)), std::move(what)});
}

Phrase ShownValues(Phrase phrase) {
  // A null pattern marks a plain text, which is where the recursion ends.
  if (phrase.pattern == nullptr) {
    phrase.text = ShownPath(phrase.text);
    return phrase;
  }
  // Values can be phrases themselves: kValueOf holds kNotNumber, which holds the quoted text, so
  // escaping one level deep would miss it.
  for (Phrase& value : phrase.values) value = ShownValues(std::move(value));
  return phrase;
}

}  // namespace korvane
