#include "workbench/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "workbench/program_file.h"

namespace korvane {
namespace {

// Bytes gathered before they are handed to the system in one write.
constexpr std::size_t kBufferSize = 64 * 1024;
// The temporary file's name keeps at most this much of the target's name, so that it stays
// within the file system's limit for a name even when the target's name is near it.
constexpr std::size_t kNameKept = 200;

int SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int result = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  errno = error;
  return result;
}

}  // namespace

FileCalls SystemFileCalls() {
  return {
      [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
      [](int fd) { return ::fsync(fd); },
      [](int fd) { return ::close(fd); },
      [](const char* from, const char* to) { return ::rename(from, to); },
      SyncFolder,
  };
}

ReplacingFile::ReplacingFile(FileCalls calls) : calls_(std::move(calls)) {}

ReplacingFile::~ReplacingFile() {
  Abandon();
}

bool ReplacingFile::Open(const std::string& path) {
  Abandon();
  failed_ = false;
  reason_.clear();
  target_ = path;

  // Saving through a symbolic link replaces the file it names, not the link.
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      target_ = real;
      std::free(real);
    }
  }

  struct stat info {};
  const bool exists = ::stat(target_.c_str(), &info) == 0;
  if (!exists && errno != ENOENT) return Fail("", errno);
  if (exists) {
    if (S_ISDIR(info.st_mode)) return Fail("", EISDIR);
    if (!S_ISREG(info.st_mode)) {
      failed_ = true;
      reason_ = "it is not a regular file";
      return false;
    }
    // A file the user may not write is not replaced behind its back.
    if (::access(target_.c_str(), W_OK) != 0) return Fail("", errno);
  }

  const std::size_t slash = target_.rfind('/');
  const std::string prefix = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
  folder_ = slash == std::string::npos ? "." : (slash == 0 ? "/" : target_.substr(0, slash));
  const std::string name = target_.substr(prefix.size(), kNameKept);

  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_.assign(prefix).append(".").append(name).append(".");
    temp_.append(std::to_string(::getpid())).append("-").append(std::to_string(counter++));
    temp_.append(".tmp");
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0 || errno != EEXIST) break;
  }
  if (fd_ < 0) {
    const int error = errno;
    temp_.clear();
    if (error == ENOENT) {
      failed_ = true;
      reason_ = "no such folder";
      return false;
    }
    return Fail("", error);
  }
  if (exists && ::fchmod(fd_, info.st_mode & 07777) != 0) {
    return Fail("its permissions cannot be kept: ", errno);
  }
  return true;
}

bool ReplacingFile::Write(std::string_view bytes) {
  if (failed_ || fd_ < 0) return false;
  buffer_.append(bytes);
  return buffer_.size() < kBufferSize || FlushBuffer();
}

ReplacingFile::Outcome ReplacingFile::Commit() {
  if (failed_ || fd_ < 0) {
    if (reason_.empty()) reason_ = "the file is not open";
    return Outcome::kFailed;
  }
  if (!FlushBuffer()) return Outcome::kFailed;
  if (calls_.syncFile(fd_) != 0) {
    Fail("sync failed: ", errno);
    return Outcome::kFailed;
  }
  const int fd = fd_;
  fd_ = -1;
  if (calls_.closeFile(fd) != 0) {
    Fail("close failed: ", errno);
    return Outcome::kFailed;
  }
  if (calls_.rename(temp_.c_str(), target_.c_str()) != 0) {
    Fail("replacing the file failed: ", errno);
    return Outcome::kFailed;
  }
  temp_.clear();
  // A file system that cannot sync a folder (EINVAL) keeps its renames without it.
  if (calls_.syncFolder(folder_) != 0 && errno != EINVAL) {
    reason_ = "folder sync failed: " + FileErrorReason(errno);
    return Outcome::kReplacedFolderNotSynced;
  }
  return Outcome::kReplaced;
}

bool ReplacingFile::Fail(std::string_view step, int error) {
  reason_ = std::string(step) + FileErrorReason(error);
  failed_ = true;
  Abandon();
  return false;
}

bool ReplacingFile::FlushBuffer() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t wrote = calls_.write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return Fail("write failed: ", errno);
    // A regular file that takes no byte of a write is full.
    if (wrote == 0) return Fail("write failed: ", ENOSPC);
    done += static_cast<std::size_t>(wrote);
  }
  buffer_.clear();
  return true;
}

void ReplacingFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  buffer_.clear();
}

}  // namespace korvane
