// SPDX-License-Identifier: MIT
#include "window/spilling_log.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace korvane {
namespace {

// Bytes written to, and read from, the temporary file at a time.
constexpr std::size_t kChunk = 64 * 1024;
using LineLength = std::uint32_t;

// The folder for temporary files where nothing else names one.
constexpr const char* kFallbackFolder = "/tmp";

// An unnamed file in `folder`, gone when it is closed; -1 and errno when none can be made.
int MakeUnnamedFileIn(const char* folder) {
  const int fd = ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
  // A file system without unnamed files: a named one, removed at once.
  std::string name = std::string(folder) + "/.korvane-log-XXXXXX";
  const int named = ::mkostemp(name.data(), O_CLOEXEC);
  if (named >= 0) ::unlink(name.c_str());
  return named;
}

// An unnamed file in $TMPDIR, or in /tmp where $TMPDIR is unset, empty or unusable (missing,
// read-only, full of names); -1 and the errno of the last attempt when neither will do.
int MakeUnnamedFile() {
  const char* folder = std::getenv("TMPDIR");
  if (folder != nullptr && *folder != '\0') {
    const int fd = MakeUnnamedFileIn(folder);
    if (fd >= 0) return fd;
  }
  return MakeUnnamedFileIn(kFallbackFolder);
}

bool WriteAll(int fd, const char* data, std::size_t size, off_t at) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t wrote = ::pwrite(fd, data + done, size - done, at + static_cast<off_t>(done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      // A write of zero bytes sets no errno, so one is set here for FlushWrites to record as the
      // error.
      if (wrote == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

SpillingLog::~SpillingLog() {
  if (fd_ >= 0) ::close(fd_);
}

void SpillingLog::Append(std::string_view line) {
  ++count_;
  if (error_ != 0) return;  // the log is broken: later lines are counted, not kept
  if (fd_ >= 0) {
    AppendToFile(line);
    return;
  }
  text_.append(line);
  ends_.push_back(text_.size());
  if (text_.size() + ends_.size() * sizeof(std::size_t) > kMemoryLimit) Spill();
}

void SpillingLog::AppendToFile(std::string_view line) {
  const int index = count_ - 1;
  if (index % kMarkSpacing == 0) {
    marks_.push_back(fileSize_ + static_cast<off_t>(pendingWrites_.size()));
  }
  const auto length = static_cast<LineLength>(line.size());
  pendingWrites_.append(reinterpret_cast<const char*>(&length), sizeof length);
  pendingWrites_.append(line);
  if (pendingWrites_.size() >= kChunk) FlushWrites();
}

void SpillingLog::Spill() {
  fd_ = MakeUnnamedFile();
  if (fd_ < 0) {
    // Neither folder takes a file: the log is not kept in memory past its limit either.
    error_ = errno;
    std::string().swap(text_);
    std::vector<std::size_t>().swap(ends_);
    return;
  }
  const std::string text = std::move(text_);
  const std::vector<std::size_t> ends = std::move(ends_);
  std::string().swap(text_);
  std::vector<std::size_t>().swap(ends_);
  const int count = count_;
  count_ = 0;
  std::size_t start = 0;
  for (const std::size_t end : ends) {
    ++count_;
    AppendToFile(std::string_view(text).substr(start, end - start));
    start = end;
  }
  count_ = count;
  FlushWrites();
}

void SpillingLog::FlushWrites() const {
  if (fd_ < 0 || pendingWrites_.empty()) return;
  if (!WriteAll(fd_, pendingWrites_.data(), pendingWrites_.size(), fileSize_)) {
    if (error_ == 0) error_ = errno;
  }
  // Bytes read ahead from where these go are stale now: the file held older lines there.
  const off_t bufferEnd = readBufferStart_ + static_cast<off_t>(readBuffer_.size());
  if (bufferEnd > fileSize_) readBuffer_.clear();
  fileSize_ += static_cast<off_t>(pendingWrites_.size());
  pendingWrites_.clear();
}

int SpillingLog::WrittenError() const {
  FlushWrites();
  return error_;
}

void SpillingLog::Clear() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  count_ = 0;
  error_ = 0;
  text_.clear();
  ends_.clear();
  pendingWrites_.clear();
  fileSize_ = 0;
  marks_.clear();
  cursorIndex_ = 0;
  cursorOffset_ = 0;
  readBuffer_.clear();
  readBufferStart_ = 0;
}

bool SpillingLog::ReadAt(off_t offset, std::size_t size) const {
  const off_t bufferEnd = readBufferStart_ + static_cast<off_t>(readBuffer_.size());
  if (offset >= readBufferStart_ && offset + static_cast<off_t>(size) <= bufferEnd) return true;
  readBuffer_.resize(std::max(size, kChunk));
  std::size_t got = 0;
  int error = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd_, readBuffer_.data() + got, readBuffer_.size() - got,
                              offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;  // a file shorter than what was written to it
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  readBuffer_.resize(got);
  readBufferStart_ = offset;
  if (got >= size) return true;
  if (error_ == 0) error_ = error;
  return false;
}

bool SpillingLog::SeekTo(int index) const {
  FlushWrites();
  // From the remembered position before `index` unless the cursor is between it and `index`.
  const auto mark = static_cast<std::size_t>(index / kMarkSpacing);
  const int markIndex = index / kMarkSpacing * kMarkSpacing;
  if (index < cursorIndex_ || cursorIndex_ < markIndex) {
    if (mark >= marks_.size()) return false;
    cursorIndex_ = markIndex;
    cursorOffset_ = marks_[mark];
  }
  while (cursorIndex_ < index) {
    LineLength length = 0;
    if (!ReadAt(cursorOffset_, sizeof length)) return false;
    std::memcpy(&length, readBuffer_.data() + (cursorOffset_ - readBufferStart_), sizeof length);
    cursorOffset_ += static_cast<off_t>(sizeof length) + static_cast<off_t>(length);
    ++cursorIndex_;
  }
  return true;
}

std::string_view SpillingLog::Line(int index) const {
  if (index < 0 || index >= count_) return {};
  if (fd_ < 0) {
    const auto i = static_cast<std::size_t>(index);
    if (i >= ends_.size()) return {};
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(start, ends_[i] - start);
  }
  LineLength length = 0;
  if (!SeekTo(index) || !ReadAt(cursorOffset_, sizeof length)) return {};
  std::memcpy(&length, readBuffer_.data() + (cursorOffset_ - readBufferStart_), sizeof length);
  const off_t bytes = cursorOffset_ + static_cast<off_t>(sizeof length);
  // This read may replace the buffer, so the length was copied out before it and the position is
  // worked out again after it.
  if (!ReadAt(bytes, length)) return {};
  line_.assign(readBuffer_, static_cast<std::size_t>(bytes - readBufferStart_), length);
  return line_;
}

void SpillingLog::Truncate(int lineCount) {
  if (lineCount < 0) lineCount = 0;
  if (lineCount >= count_) return;
  if (fd_ < 0) {
    const auto kept = static_cast<std::size_t>(lineCount);
    if (kept < ends_.size()) {
      ends_.resize(kept);
      text_.resize(kept == 0 ? 0 : ends_.back());
    }
    count_ = lineCount;
    return;
  }
  if (!SeekTo(lineCount)) {
    count_ = lineCount;  // the log is broken (Error() says why): nothing more is kept
    return;
  }
  // Later lines are written from here on, over what the file still holds beyond it.
  fileSize_ = cursorOffset_;
  marks_.resize(static_cast<std::size_t>((lineCount + kMarkSpacing - 1) / kMarkSpacing));
  count_ = lineCount;
  readBuffer_.clear();
  readBufferStart_ = 0;
}

void SpillingLog::ForEach(const std::function<void(std::string_view)>& visit) const {
  for (int i = 0; i < count_; ++i) visit(Line(i));
}

}  // namespace korvane
