// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "grading/answers.h"

namespace korvane::cli {

// The answers of `command`: from the answers file at `path`, or from `in` when there is no
// path or it is "-"; with the name its messages give them ("answers file in.txt: ", "" for
// standard input). When the file cannot be read, writes "korvane-cli: COMMAND: answers file
// PATH: reason" to `err` and gives no source.
struct CommandAnswers {
  std::unique_ptr<AnswerSource> source;
  std::string name;
};
CommandAnswers OpenCommandAnswers(std::string_view command, const std::optional<std::string>& path,
                                  std::istream& in, bool replay, std::ostream& err);

}  // namespace korvane::cli
