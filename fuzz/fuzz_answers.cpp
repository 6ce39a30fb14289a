// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as an answers file, as `run --answers -` reads standard input, asking
// for some answers, starting again (as for the next of several files) and asking for all of
// them. Input: one byte K, the answers. Properties: each pass gives the lines of the answers
// in order, each without its LF and one CR before it, then nothing; a line of more than 1 MiB
// ends the answers with "answer line N is longer than 1 MiB", N its number from 1, and no
// answer after it; the K answers asked first come back the same after the restart. Built as
// fuzz_answers_long, it reads answers of up to 8 MiB made of a piece repeated
// (fuzz/long_input.h), which reach lines past the limit and millions of lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/long_input.h"
#include "grading/answers.h"

namespace {

constexpr std::size_t kMaxBytes = 8 * 1024 * 1024;

void Require(bool holds) {
  if (!holds) std::abort();
}

// The answers `bytes` hold, as views into it: pieces ended by LF (the last one when it is not
// empty), each without one CR at its end.
std::vector<std::string_view> AnswerLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// Asks `source` for `count` answers (all of them for SIZE_MAX) and holds them to `lines`.
void RequireAnswers(korvane::AnswerSource& source, const std::vector<std::string_view>& lines,
                    std::size_t count) {
  std::size_t asked = 0;
  for (; asked < count; ++asked) {
    const std::optional<std::string> answer = source.Next();
    if (asked == lines.size()) {
      Require(!answer && !source.Failed());
      return;
    }
    if (lines[asked].size() > korvane::AnswerSource::kMaxLine) {
      Require(!answer && source.Failed() &&
              source.Failure() ==
                  "answer line " + std::to_string(asked + 1) + " is longer than 1 MiB");
      Require(!source.Next());
      return;
    }
    Require(answer && *answer == lines[asked] && !source.Failed());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t firstAsked = data[0];
  const std::string bytes = korvane::fuzz::Expanded(
      std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), kMaxBytes);
  const std::vector<std::string_view> lines = AnswerLines(bytes);
  std::istringstream in(bytes);
  korvane::AnswerSource source(in, true);
  RequireAnswers(source, lines, firstAsked);
  if (source.Failed()) return 0;
  source.Restart();
  RequireAnswers(source, lines, SIZE_MAX);
  return 0;
}
