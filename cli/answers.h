// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::cli {

class DescriptorInput;

// The answers for the input dialogs of one command line, one per line: the lines of an
// answers file, or of standard input. They are read only as far as a dialog asks for them. A
// line is taken without its LF and without a CR before it. A line longer than kMaxLine stops
// the answers: Failed() is then true and Failure() says "answer line N is longer than 1 MiB".
class AnswerSource {
 public:
  static constexpr std::size_t kMaxLine = 1024 * 1024;

  // Answers read from `in`. With `replay`, every Restart() gives them again from the first
  // line: a regular file is read again from its start, anything else (a pipe) keeps the bytes
  // it has read, and only those.
  AnswerSource(std::istream& in, bool replay);
  // Answers read from the answers file open as `fd`, which the source closes.
  AnswerSource(int fd, bool replay);
  ~AnswerSource();
  AnswerSource(const AnswerSource&) = delete;
  AnswerSource& operator=(const AnswerSource&) = delete;

  // The next answer; nullopt at the end of the answers or once they have failed.
  std::optional<std::string> Next();

  // Starts again from the first answer (for the next program of the command line).
  void Restart();

  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }

 private:
  std::optional<std::string> ReadLine();

  std::unique_ptr<DescriptorInput> file_;  // the answers file, when there is one
  std::unique_ptr<std::istream> fileStream_;
  std::istream* in_ = nullptr;
  bool replay_ = false;
  bool seekable_ = false;
  bool ended_ = false;
  // The lines read so far, each ended by LF, kept for a replay of input that cannot be read
  // twice; `replayAt_` is where the next one starts.
  std::string kept_;
  std::size_t replayAt_ = 0;
  long long lineNumber_ = 0;
  std::string failure_;
};

// Opens the answers file at `path` for an AnswerSource; nullptr and the reason ("no such file
// or folder", "it is a folder, not a file") when it cannot be read.
struct AnswersFileOpen {
  std::unique_ptr<AnswerSource> source;
  std::string reason;
};
AnswersFileOpen OpenAnswersFile(const std::string& path, bool replay);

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
