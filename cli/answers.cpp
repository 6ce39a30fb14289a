// SPDX-License-Identifier: MIT
#include "cli/answers.h"

#include <istream>
#include <utility>

#include "cli/cli_common.h"
#include "cli/options.h"
#include "workbench/program_file.h"

namespace korvane::cli {

CommandAnswers OpenCommandAnswers(std::string_view command, const std::optional<std::string>& path,
                                  std::istream& in, bool replay, std::ostream& err) {
  CommandAnswers answers;
  // Standard input needs no opening and leaves `name` empty, so messages about its answers carry
  // no file prefix.
  if (!path || *path == kStandardInput) {
    answers.source = std::make_unique<AnswerSource>(in, replay);
    return answers;
  }
  answers.name = "answers file " + ShownPath(*path) + ": ";
  AnswersFileOpen opened = OpenAnswersFile(*path, replay);
  if (opened.source == nullptr) {
    ReportUsage(err, std::string(command) + ": " + answers.name + opened.reason);
  }
  // After a failed open this moves a null pointer: callers must test `source` before using it,
  // though `name` is already filled in.
  answers.source = std::move(opened.source);
  return answers;
}

}  // namespace korvane::cli
