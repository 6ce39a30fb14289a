// SPDX-License-Identifier: MIT
#include "cli/descriptor_output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "workbench/program_file.h"

namespace korvane::cli {
namespace {

// Ends the process by SIGPIPE, as a write to a closed pipe does when the signal is not
// ignored: the shell sees the usual status of a broken pipe and nothing is printed.
[[noreturn]] void EndByBrokenPipe() {
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(SIGPIPE);
  ::_exit(128 + SIGPIPE);
}

}  // namespace

DescriptorOutput::DescriptorOutput(int fd, std::size_t bufferSize) : fd_(fd), buffer_(bufferSize) {
  if (!buffer_.empty()) setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorOutput::Finish() {
  Drain();
  if (fd_ >= 0) {
    if (::close(fd_) != 0 && error_ == 0) error_ = errno;
    fd_ = -1;
  }
  return error_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  if (buffer_.empty()) return WriteAll(&byte, 1) ? c : traits_type::eof();
  *pptr() = byte;
  pbump(1);
  return c;
}

std::streamsize DescriptorOutput::xsputn(const char* data, std::streamsize size) {
  const auto count = static_cast<std::size_t>(size);
  const auto room = static_cast<std::size_t>(epptr() - pptr());
  if (count <= room) {
    traits_type::copy(pptr(), data, count);
    pbump(static_cast<int>(count));
    return size;
  }
  // More than fits: what is gathered goes first, then these bytes in one write.
  if (!Drain() || !WriteAll(data, count)) return 0;
  return size;
}

int DescriptorOutput::sync() {
  return Drain() ? 0 : -1;
}

bool DescriptorOutput::Drain() {
  const auto pending = static_cast<std::size_t>(pptr() - pbase());
  const bool ok = WriteAll(pbase(), pending);
  if (!buffer_.empty()) setp(buffer_.data(), buffer_.data() + buffer_.size());
  return ok;
}

bool DescriptorOutput::WriteAll(const char* data, std::size_t size) {
  if (error_ != 0) return false;
  for (std::size_t done = 0; done < size;) {
    const ssize_t wrote = ::write(fd_, data + done, size - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0 && errno == EPIPE) EndByBrokenPipe();
    if (wrote <= 0) {
      error_ = wrote < 0 ? errno : ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

std::string CannotWriteTheOutputLine(int error) {
  return "korvane-cli: cannot write the output: " + FileErrorReason(error) + "\n";
}

}  // namespace korvane::cli
