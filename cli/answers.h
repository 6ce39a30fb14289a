#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::cli {

// The answers for the input dialogs of one command line: the lines of an answers file, or of
// standard input. Standard input is read only as far as a dialog has asked for it, and each
// line is read once and kept, so that every program of the command line gets the same
// answers from the first line on. A line is taken without its LF and without a CR before it.
class AnswerLines {
 public:
  // Answers read from `in` as they are needed.
  explicit AnswerLines(std::istream& in) : in_(&in) {}
  // Answers given as lines.
  explicit AnswerLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // The answer at `index` (0 for the first line); nullopt past the last line.
  std::optional<std::string> Line(std::size_t index);

 private:
  std::istream* in_ = nullptr;
  std::vector<std::string> lines_;
};

// The lines of the answers file at `path` by the rule of AnswerLines.
struct AnswersFileRead {
  bool ok = false;
  std::vector<std::string> lines;
  std::string reason;  // why not, when not ok
};
AnswersFileRead ReadAnswersFile(const std::string& path);

// The answers of a command line: the lines of `answersFile`, or of `in` when there is none or
// it is "-". nullptr, with "korvane-cli: COMMAND: answers file PATH: reason" on `err`, when the
// file cannot be read.
std::unique_ptr<AnswerLines> OpenAnswers(std::string_view command,
                                         const std::optional<std::string>& answersFile,
                                         std::istream& in, std::ostream& err);

}  // namespace korvane::cli
