// SPDX-License-Identifier: MIT
#pragma once

// Task files that cannot be opened, one for each kind of fault the core finds in them, with
// what the core says of each.
#include <sstream>
#include <string>
#include <vector>

#include "grading/answers.h"
#include "grading/task_file.h"
#include "grading/task_grading.h"
#include "tests/test_support.h"

namespace korvane::desktop {

struct BadTaskFile {
  const char* fault;
  std::string text;     // the task file's bytes
  bool written = true;  // false: no file is written, and the task names a missing one
};

// A reference that ends its run in a few presses and one that fails Syntax Check, beside the
// task files.
inline constexpr const char* kSoundReference = "var a;\nbegin\na:=1;\nend.\n";
inline constexpr const char* kBrokenReference = "var a;\nbegin\nA:=1;\nend.\n";

inline std::vector<BadTaskFile> BadTaskFiles() {
  return {
      {"file cannot be read", "", false},
      {"a line before the first case", "answer 1\ncase a\n"},
      {"no case", "title T\n"},
      {"a case without a name", "case\n"},
      {"a case name used twice", "case a\ncase a\n"},
      {"a second verdict", "case a\nverdict ended\nverdict ended\n"},
      {"no verdict", "case a\nverdict won\n"},
      {"no variable", "case a\nab = 1\n"},
      {"a second value", "case a\na = 1\na = 2\n"},
      {"a value too large", "case a\na = 99999999999999\n"},
      {"a value that is no number", "case a\na = x\n"},
      {"a line longer than 1 MiB",
       "case a\nanswer " + std::string(AnswerSource::kMaxLine + 1, '1') + "\n"},
      {"no number of presses", "max-presses 0\ncase a\n"},
      {"a reference without its path", "reference\ncase a\n"},
      {"no count of hidden cases", "hidden-cases x\ncase a\n"},
      {"no number of points", "case a\npoints 0\n"},
      {"hidden with more on its line", "case a\nhidden yes\n"},
      {"a hidden case in a learner's copy", "hidden-cases 1\ncase a\nhidden\n"},
      {"a line no task file has", "case a\nbogus\n"},
      {"a task's line in a case", "case a\ntitle T\n"},
      {"a second title", "title A\ntitle B\ncase a\n"},
      {"a second press limit", "max-presses 5\nmax-presses 6\ncase a\n"},
      {"a second reference", "reference r.kvn\nreference r.kvn\ncase a\n"},
      {"a second count of hidden cases", "hidden-cases 1\nhidden-cases 1\n"},
      {"a second allow line", "allow optimize no\nallow optimize no\ncase a\n"},
      {"a case's second points", "case a\npoints 2\npoints 3\n"},
      {"a case's second hidden", "case a\nhidden\nhidden\n"},
      {"a title without its text", "title\ncase a\n"},
      {"no help", "allow nothing no\ncase a\n"},
      {"allow neither no nor yes", "allow optimize maybe\ncase a\n"},
      {"a reference that cannot be read", "reference missing.kvn\ncase a\n"},
      {"a reference that fails Syntax Check", "reference broken.kvn\ncase a\n"},
      {"a reference that does not end its run", "max-presses 1\nreference r.kvn\ncase a\n"},
      // what the file says is quoted with its control bytes shown and a "%1" kept
      {"a quoted control byte and a %1", "case a\nbo\x01gus%1\n"},
  };
}

// Writes `bad` (and the references) into `folder` and gives the task file's path.
inline std::string WrittenTask(const TemporaryFolder& folder, const BadTaskFile& bad) {
  folder.Write("r.kvn", kSoundReference);
  folder.Write("broken.kvn", kBrokenReference);
  return bad.written ? folder.Write("bad.kvt", bad.text) : folder / "none.kvt";
}

// What the core says of the task at `path`, as korvane-cli writes it and as a phrase; an
// empty phrase for a task that opens.
struct TaskFault {
  std::string error;
  Phrase words;
};
inline TaskFault CoresTaskFault(const std::string& path) {
  std::istringstream none;
  TaskFileRead read = ReadTaskFile(path, none);
  if (!read.ok) return {read.error, read.words};
  TaskPrepared prepared = PrepareTaskCases(read.task, path, TaskCases::kVisible);
  if (!prepared.ok) return {prepared.error, prepared.words};
  return {};
}

// How many patterns `phrase` words: each one the window words of its own.
inline int PatternCount(const Phrase& phrase) {
  int count = phrase.pattern != nullptr ? 1 : 0;
  for (const Phrase& value : phrase.values) count += PatternCount(value);
  return count;
}

}  // namespace korvane::desktop
