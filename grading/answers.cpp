// SPDX-License-Identifier: MIT
#include "grading/answers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <istream>
#include <streambuf>
#include <string>
#include <utility>

#include "workbench/program_file.h"

namespace korvane {
namespace {

// Bytes read from an answers file at a time.
constexpr std::size_t kReadChunk = 64 * 1024;

}  // namespace

// An input stream buffer over a file descriptor, which it closes; a read error ends the input
// and is kept.
class DescriptorInput final : public std::streambuf {
 public:
  explicit DescriptorInput(int fd) : fd_(fd) {}
  ~DescriptorInput() override { ::close(fd_); }
  DescriptorInput(const DescriptorInput&) = delete;
  DescriptorInput& operator=(const DescriptorInput&) = delete;

  // Reads from the start of the file again.
  bool Rewind() {
    // Empties the get area so the next read goes to underflow; otherwise bytes buffered before the
    // seek would still be handed out.
    setg(buffer_.data(), buffer_.data(), buffer_.data());
    return ::lseek(fd_, 0, SEEK_SET) == 0;
  }
  int Error() const { return error_; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t got = 0;
    do {
      got = ::read(fd_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    // End of file and a failed read both end the input; only error_ tells them apart, and ReadLine
    // checks it.
    if (got <= 0) {
      if (got < 0) error_ = errno;
      return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
  }

 private:
  int fd_;
  int error_ = 0;
  std::array<char, kReadChunk> buffer_{};
};

std::optional<std::string> CaseAnswers::Next() {
  if (next_ >= lines_.size()) return std::nullopt;
  return lines_[next_++];
}

AnswerSource::AnswerSource(std::istream& in, bool replay) : in_(&in), replay_(replay) {}

AnswerSource::AnswerSource(int fd, bool replay)
    : file_(std::make_unique<DescriptorInput>(fd)),
      fileStream_(std::make_unique<std::istream>(file_.get())),
      in_(fileStream_.get()),
      replay_(replay) {
  // Only a regular file is replayed by seeking; lines from a pipe or terminal are kept in kept_
  // instead.
  struct stat info {};
  seekable_ = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

AnswerSource::~AnswerSource() = default;

std::optional<std::string> AnswerSource::Next() {
  if (Failed()) return std::nullopt;
  // Kept lines come before new input. Each ends with LF, so the find succeeds: with "12\n7\n" kept
  // and replayAt_ 0, this returns "12" and moves replayAt_ to 3.
  if (replayAt_ < kept_.size()) {
    const std::size_t end = kept_.find('\n', replayAt_);
    std::string line = kept_.substr(replayAt_, end - replayAt_);
    replayAt_ = end + 1;
    ++lineNumber_;
    return line;
  }
  std::optional<std::string> line = ReadLine();
  // Moving replayAt_ to the end of kept_ stops the next call from returning this same line again.
  if (line && replay_ && !seekable_) {
    kept_.append(*line).push_back('\n');
    replayAt_ = kept_.size();
  }
  return line;
}

std::optional<std::string> AnswerSource::ReadLine() {
  if (ended_) return std::nullopt;
  // Reading the buffer directly leaves the stream's own state flags untouched, so ended_ has to
  // remember the end of input.
  std::streambuf* buffer = in_->rdbuf();
  std::string line;
  bool any = false;
  ++lineNumber_;
  while (true) {
    const int c = buffer->sbumpc();
    if (c == std::streambuf::traits_type::eof()) {
      ended_ = true;
      // A read error drops the part of the line already read, so a cut answer is never returned.
      if (file_ != nullptr && file_->Error() != 0) {
        failure_ = ReadErrorReason(file_->Error());
        return std::nullopt;
      }
      // A last line without LF still counts, but an LF at the very end adds no empty answer: "5\n"
      // gives one line, "5\n\n" two.
      if (!any) return std::nullopt;
      break;
    }
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
    // One byte more than the longest answer may still be the CR of a CR LF.
    if (line.size() > kMaxLine + 1) break;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kMaxLine) {
    failure_ = "answer line " + std::to_string(lineNumber_) + " is longer than 1 MiB";
    lineTooLong_ = true;
    return std::nullopt;
  }
  return line;
}

void AnswerSource::Restart() {
  lineNumber_ = 0;
  replayAt_ = 0;
  // A source that is not rewound keeps ended_: kept lines, if any, are served again, then reading
  // goes on where it stopped.
  if (!replay_ || !seekable_) return;
  ended_ = false;
  if (!file_->Rewind()) {
    failure_ = ReadErrorReason(errno);
  }
}

AnswersFileOpen OpenAnswersFile(const std::string& path, bool replay) {
  AnswersFileOpen result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.reason = OpenFailureReason(path, errno);
    return result;
  }
  struct stat info {};
  // Opening a directory read-only succeeds and only reading it fails, so it is refused here.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    result.reason = FileErrorReason(EISDIR);
    return result;
  }
  // From here the source owns the descriptor and closes it when destroyed.
  result.source = std::make_unique<AnswerSource>(fd, replay);
  return result;
}

}  // namespace korvane
