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

// An unnamed file in the folder for temporary files, gone when it is closed; -1 and errno
// when none can be made.
int MakeUnnamedFile() {
  const char* folder = std::getenv("TMPDIR");
  if (folder == nullptr || *folder == '\0') folder = "/tmp";
  const int fd = ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // EISDIR is what a kernel that does not know O_TMPFILE gives for opening a folder to write. With
  // other errors a named file is not tried.
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
  // A file system without unnamed files: a named one, removed at once.
  std::string name = std::string(folder) + "/.korvane-log-XXXXXX";
  const int named = ::mkostemp(name.data(), O_CLOEXEC);
  if (named >= 0) ::unlink(name.c_str());
  return named;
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
  if (fd_ < 0) {
    text_.append(line);
    ends_.push_back(text_.size());
    // The ends count towards the limit too, so a log of empty lines also spills: with 8-byte
    // sizes, the 524,289th one passes 4 MiB.
    if (text_.size() + ends_.size() * sizeof(std::size_t) > kMemoryLimit) Spill();
    return;
  }
  const auto length = static_cast<LineLength>(line.size());
  pendingWrites_.append(reinterpret_cast<const char*>(&length), sizeof length);
  pendingWrites_.append(line);
  if (pendingWrites_.size() >= kChunk) FlushWrites();
}

void SpillingLog::Spill() {
  // Clear leaves this flag set, so a failed attempt is not repeated for every later line.
  if (cannotSpill_) return;
  fd_ = MakeUnnamedFile();
  if (fd_ < 0) {
    cannotSpill_ = true;
    return;  // no temporary file can be made: the lines stay in memory, and so do the next ones
  }
  // Rewrites the lines as file records. Ends 2, 2 and 3 give lengths 2, 0 and 1, which take 15
  // bytes with their length fields.
  std::size_t start = 0;
  for (const std::size_t end : ends_) {
    const auto length = static_cast<LineLength>(end - start);
    pendingWrites_.append(reinterpret_cast<const char*>(&length), sizeof length);
    pendingWrites_.append(text_, start, end - start);
    start = end;
    if (pendingWrites_.size() >= kChunk) FlushWrites();
  }
  // Swapping with empty temporaries gives the memory back, whereas clear() would keep the
  // capacity.
  std::string().swap(text_);
  std::vector<std::size_t>().swap(ends_);
  FlushWrites();
}

void SpillingLog::FlushWrites() const {
  if (fd_ < 0 || pendingWrites_.empty()) return;
  if (!WriteAll(fd_, pendingWrites_.data(), pendingWrites_.size(), fileSize_)) {
    if (error_ == 0) error_ = errno;
  }
  // The end moves on after a failed write too: that chunk is dropped, not retried.
  fileSize_ += static_cast<off_t>(pendingWrites_.size());
  pendingWrites_.clear();
}

void SpillingLog::Clear() {
  if (fd_ >= 0) ::close(fd_);
  // Without a descriptor the log is in memory mode again, and later lines go to `text_` until the
  // next spill.
  fd_ = -1;
  count_ = 0;
  error_ = 0;
  text_.clear();
  ends_.clear();
  pendingWrites_.clear();
  fileSize_ = 0;
  cursorIndex_ = 0;
  cursorOffset_ = 0;
  readBuffer_.clear();
  readBufferStart_ = 0;
}

// After true, the bytes wanted start at readBuffer_[offset - readBufferStart_]. A miss reads at
// least a whole chunk ahead, so short records in order share one read. With bytes 0 to 65,535
// held, 4 bytes at 65,534 run past the end, and the buffer is filled anew from 65,534.
bool SpillingLog::ReadAt(off_t offset, std::size_t size) const {
  const off_t bufferEnd = readBufferStart_ + static_cast<off_t>(readBuffer_.size());
  if (offset >= readBufferStart_ && offset + static_cast<off_t>(size) <= bufferEnd) return true;
  readBuffer_.resize(std::max(size, kChunk));
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd_, readBuffer_.data() + got, readBuffer_.size() - got,
                              offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  readBuffer_.resize(got);
  readBufferStart_ = offset;
  return got >= size;
}

// Leaves the cursor at the length field of record `index`. Pending records are written first,
// since the walk sees only the file. Records of 2 and 0 bytes move the offset from 0 to 6 and then
// to 10.
bool SpillingLog::SeekTo(int index) const {
  FlushWrites();
  if (index < cursorIndex_) {
    cursorIndex_ = 0;
    cursorOffset_ = 0;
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
    ends_.resize(kept);
    // After the resize, back() is the end of the last kept line: ends 2, 2 and 5 cut to two lines
    // leave 2 bytes of text.
    text_.resize(kept == 0 ? 0 : ends_.back());
    count_ = lineCount;
    return;
  }
  if (!SeekTo(lineCount)) return;
  // Later lines are written from here on, over what the file still holds beyond it.
  fileSize_ = cursorOffset_;
  count_ = lineCount;
  // The buffer may hold bytes past the cut that later lines will overwrite in the file, so it must
  // not answer another read.
  readBuffer_.clear();
  readBufferStart_ = 0;
}

void SpillingLog::ForEach(const std::function<void(std::string_view)>& visit) const {
  for (int i = 0; i < count_; ++i) visit(Line(i));
}

}  // namespace korvane
