// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

namespace korvane::cli {

// An output stream buffer over a file descriptor that checks every write: the first failure
// is kept (Error()), the stream that uses it goes bad, and nothing more is written. A write
// to a pipe whose reader has gone ends the process by SIGPIPE, quietly, as it ends any other
// command of a pipeline, even when the process was started with SIGPIPE ignored.
class DescriptorOutput final : public std::streambuf {
 public:
  // `bufferSize` bytes are gathered before a write; 0 writes every piece at once.
  DescriptorOutput(int fd, std::size_t bufferSize);
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;

  // Writes what is gathered and closes the descriptor. False when any write, or the close,
  // failed; Error() then says why.
  bool Finish();

  // The errno value of the first failure, 0 while there is none.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  bool WriteAll(const char* data, std::size_t size);
  bool Drain();

  int fd_;
  int error_ = 0;
  std::vector<char> buffer_;
};

// The line korvane-cli writes when its output cannot be written:
// "korvane-cli: cannot write the output: REASON" and LF.
std::string CannotWriteTheOutputLine(int error);

}  // namespace korvane::cli
