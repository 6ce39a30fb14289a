// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The word that names standard input wherever a file is read.
inline constexpr std::string_view kStandardInput = "-";

// Where a run takes the answers for its input dialogs from, one answer per dialog, in order.
class Answers {
 public:
  virtual ~Answers() = default;

  // The next answer; nullopt at the end of the answers or once they have failed.
  virtual std::optional<std::string> Next() = 0;

  // Starts again from the first answer (for the next program that runs on them).
  virtual void Restart() = 0;

  // Whether reading the answers failed; Failure() then says why.
  virtual bool Failed() const = 0;
  virtual const std::string& Failure() const = 0;
};

// The answers of a case: its lines, as the cases file gave them, each one answer. They never
// fail; a dialog past the last one is dismissed.
class CaseAnswers final : public Answers {
 public:
  // Answers from `lines`, which must outlive this.
  explicit CaseAnswers(const std::vector<std::string>& lines) : lines_(lines) {}

  std::optional<std::string> Next() override;
  void Restart() override { next_ = 0; }
  bool Failed() const override { return false; }
  const std::string& Failure() const override { return none_; }

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
  std::string none_;
};

class DescriptorInput;

// The answers for the input dialogs of one command line, one per line: the lines of an
// answers file, or of standard input. They are read only as far as a dialog asks for them. A
// line is taken without its LF and without a CR before it. A line longer than kMaxLine stops
// the answers: Failed() is then true and Failure() says "answer line N is longer than 1 MiB".
class AnswerSource final : public Answers {
 public:
  static constexpr std::size_t kMaxLine = 1024 * 1024;

  // Answers read from `in`. With `replay`, every Restart() gives them again from the first
  // line: a regular file is read again from its start, anything else (a pipe) keeps the bytes
  // it has read, and only those.
  AnswerSource(std::istream& in, bool replay);
  // Answers read from the answers file open as `fd`, which the source closes.
  AnswerSource(int fd, bool replay);
  ~AnswerSource() override;
  AnswerSource(const AnswerSource&) = delete;
  AnswerSource& operator=(const AnswerSource&) = delete;

  std::optional<std::string> Next() override;
  void Restart() override;
  bool Failed() const override { return !failure_.empty(); }
  const std::string& Failure() const override { return failure_; }
  // Whether the failure is a line longer than kMaxLine (else it is a read error).
  bool LineTooLong() const { return lineTooLong_; }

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
  bool lineTooLong_ = false;
};

// Opens the answers file at `path` for an AnswerSource; nullptr and the reason ("no such file
// or folder", "it is a folder, not a file") when it cannot be read.
struct AnswersFileOpen {
  std::unique_ptr<AnswerSource> source;
  std::string reason;
};
AnswersFileOpen OpenAnswersFile(const std::string& path, bool replay);

}  // namespace korvane
