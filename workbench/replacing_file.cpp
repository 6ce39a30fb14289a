// SPDX-License-Identifier: MIT
#include "workbench/replacing_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <utility>

#include "workbench/program_file.h"
#include "workbench/save_guard.h"

namespace korvane {
namespace {

// Bytes gathered before they are handed to the system in one write.
constexpr std::size_t kBufferSize = 64 * 1024;
// Links followed from the chosen path before giving up, as the system does.
constexpr int kMaxLinks = 40;
// Names tried for the temporary file before giving up.
constexpr int kNameAttempts = 100;
constexpr std::string_view kNotRegular = "it is not a regular file";

int SyncFolder(int folderFd) {
  const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int result = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  errno = error;
  return result;
}

// The folder part and the name part of `path` ("a/b/c" gives "a/b" and "c"; "c" gives "."
// and "c"; "/c" gives "/" and "c").
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Whether `path` is /dev or lies below it.
bool InDeviceFolder(std::string_view path) {
  constexpr std::string_view kDevices = "/dev";
  return path.starts_with(kDevices) && (path.size() == kDevices.size() || path[4] == '/');
}

// Whether the folder open as `folderFd` belongs to the process and device files (/proc, /sys,
// /dev), whose entries stand for things other than files: /proc/self/fd/1 is the process's
// own output, whatever it is.
bool InSystemFiles(int folderFd) {
  struct statfs system {};
  if (::fstatfs(folderFd, &system) == 0) {
    switch (system.f_type) {
      case PROC_SUPER_MAGIC:
      case SYSFS_MAGIC:
      case DEVPTS_SUPER_MAGIC:
        return true;
      default:
        break;
    }
  }
  // Where the folder is, as the system names it.
  std::string where(PATH_MAX, '\0');
  const std::string self = "/proc/self/fd/" + std::to_string(folderFd);
  const ssize_t size = ::readlink(self.c_str(), where.data(), where.size());
  if (size > 0 && static_cast<std::size_t>(size) < where.size()) {
    where.resize(static_cast<std::size_t>(size));
    return InDeviceFolder(where);
  }
  // Without /proc: the folder /dev itself, or anything on a /dev mounted on its own.
  struct stat folder {};
  struct stat dev {};
  struct stat root {};
  if (::fstat(folderFd, &folder) != 0 || ::stat("/dev", &dev) != 0) return false;
  if (folder.st_dev == dev.st_dev && folder.st_ino == dev.st_ino) return true;
  return ::stat("/", &root) == 0 && dev.st_dev != root.st_dev && folder.st_dev == dev.st_dev;
}

}  // namespace

FileCalls SystemFileCalls() {
  return {
      [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
      [](int fd) { return ::fsync(fd); },
      [](int fd) { return ::close(fd); },
      [](int folderFd, const char* from, const char* to) {
        return ::renameat(folderFd, from, folderFd, to);
      },
      SyncFolder,
  };
}

ReplacingFile::ReplacingFile(FileCalls calls) : calls_(std::move(calls)) {}

ReplacingFile::~ReplacingFile() {
  Abandon();
  CloseFolder();
}

bool ReplacingFile::Open(const std::string& path) {
  Abandon();
  CloseFolder();
  failed_ = false;
  reason_.clear();
  written_ = 0;
  if (!ResolveTarget(path)) return false;
  if (exists_ && ::faccessat(folderFd_, name_.c_str(), W_OK, 0) != 0) {
    // A file the user may not write is not replaced behind its back.
    return Fail("", errno);
  }
  return CreateTemporaryFile();
}

bool ReplacingFile::ResolveTarget(const std::string& path) {
  if (path.empty()) return Fail("", ENOENT);
  if (path.back() == '/') {
    // Only a folder can be named so.
    struct stat info {};
    return Fail("", ::stat(path.c_str(), &info) != 0 ? errno
                    : S_ISDIR(info.st_mode)          ? EISDIR
                                                     : ENOTDIR);
  }
  auto [folder, name] = SplitPath(path);
  folderFd_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ < 0) return errno == ENOENT ? FailWith("no such folder") : Fail("", errno);
  for (int link = 0; link <= kMaxLinks; ++link) {
    if (InSystemFiles(folderFd_)) return FailWith(std::string(kNotRegular));
    struct stat info {};
    if (::fstatat(folderFd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return Fail("", errno);
      name_ = name;
      exists_ = false;
      return true;
    }
    if (S_ISDIR(info.st_mode)) return Fail("", EISDIR);
    if (S_ISREG(info.st_mode)) {
      name_ = name;
      exists_ = true;
      inPlace_ = info.st_nlink > 1;
      owner_ = info.st_uid;
      group_ = info.st_gid;
      mode_ = info.st_mode & 07777;
      device_ = info.st_dev;
      inode_ = info.st_ino;
      return true;
    }
    if (!S_ISLNK(info.st_mode)) return FailWith(std::string(kNotRegular));
    // A link: its target, read relative to the link's own folder, is the file to write.
    std::string target(PATH_MAX, '\0');
    const ssize_t size = ::readlinkat(folderFd_, name.c_str(), target.data(), target.size());
    if (size < 0) return Fail("", errno);
    if (static_cast<std::size_t>(size) >= target.size()) return Fail("", ENAMETOOLONG);
    target.resize(static_cast<std::size_t>(size));
    if (target.empty()) return Fail("", ENOENT);
    if (target.back() == '/') return Fail("", EISDIR);
    auto [targetFolder, targetName] = SplitPath(target);
    const int next = ::openat(folderFd_, targetFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (next < 0) return errno == ENOENT ? FailWith("no such folder") : Fail("", errno);
    ::close(folderFd_);
    folderFd_ = next;
    name = std::move(targetName);
  }
  return Fail("", ELOOP);
}

bool ReplacingFile::CreateTemporaryFile() {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name =
        ".kv" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    // Armed before it exists, so that no signal can come between and leave it behind.
    auto armed = std::make_unique<ArmedTemporaryFile>(folderFd_, name.c_str());
    fd_ = ::openat(folderFd_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temp_ = name;
      armed_ = std::move(armed);
      break;
    }
    if (errno != EEXIST) break;
  }
  if (fd_ < 0) {
    return errno == ENOENT ? FailWith("no such folder") : Fail("", errno);
  }
  if (exists_ && !inPlace_) {
    // As root (or a member of the group) the new file can keep the old owner and group; a
    // process that may not set them leaves the file its own.
    if (::fchown(fd_, owner_, group_) != 0) (void)::fchown(fd_, static_cast<uid_t>(-1), group_);
    if (::fchmod(fd_, mode_) != 0) return Fail("its permissions cannot be kept: ", errno);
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
  if (inPlace_) {
    if (!CopyIntoLinkedTarget()) return Outcome::kFailed;
  } else {
    const int fd = fd_;
    fd_ = -1;
    if (calls_.closeFile(fd) != 0) {
      Fail("close failed: ", errno);
      return Outcome::kFailed;
    }
    if (calls_.rename(folderFd_, temp_.c_str(), name_.c_str()) != 0) {
      Fail("replacing the file failed: ", errno);
      return Outcome::kFailed;
    }
    armed_.reset();
    temp_.clear();
  }
  return FinishInFolder();
}

ReplacingFile::Outcome ReplacingFile::FinishInFolder() {
  // A file system that cannot sync a folder (EINVAL) keeps its renames without it.
  if (calls_.syncFolder(folderFd_) != 0 && errno != EINVAL) {
    reason_ = "folder sync failed: " + FileErrorReason(errno);
    return Outcome::kReplacedFolderNotSynced;
  }
  return Outcome::kReplaced;
}

bool ReplacingFile::CopyIntoLinkedTarget() {
  const int target = ::openat(folderFd_, name_.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (target < 0) return Fail("replacing the file failed: ", errno);
  // One copy at a time into the file: another save of it (by this program or a second copy of
  // it) waits here until this one has closed it. The lock goes with the descriptor.
  int locked = 0;
  while ((locked = ::flock(target, LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (locked != 0) {
    const int error = errno;
    ::close(target);
    return Fail("replacing the file failed: ", error);
  }
  struct stat info {};
  if (::fstat(target, &info) != 0 || info.st_dev != device_ || info.st_ino != inode_) {
    ::close(target);
    return FailWith("replacing the file failed: the file was replaced meanwhile");
  }
  // Room for the whole new content first, so that a full disk refuses it before any byte of
  // the old content is overwritten (where the file system can promise room).
  if (::fallocate(target, FALLOC_FL_KEEP_SIZE, 0, written_) != 0 && errno != EOPNOTSUPP) {
    const int error = errno;
    ::close(target);
    return Fail("replacing the file failed: ", error);
  }
  // From here the old content is being overwritten: a signal waits until the copy is done,
  // and a failure keeps the temporary file, the one whole copy of the new content.
  const HeldSignals held;
  const auto failCopy = [&](int error) {
    ::close(target);
    reason_ = "writing the file in place failed: " + FileErrorReason(error) +
              "; the new content is kept in " + temp_;
    failed_ = true;
    ::close(fd_);
    fd_ = -1;
    armed_.reset();
    temp_.clear();
    return false;
  };
  std::array<char, kBufferSize> chunk{};
  for (off_t at = 0; at < written_;) {
    const ssize_t got = ::pread(fd_, chunk.data(), chunk.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return failCopy(got < 0 ? errno : EIO);
    for (ssize_t done = 0; done < got;) {
      const ssize_t wrote =
          ::pwrite(target, chunk.data() + done, static_cast<std::size_t>(got - done), at + done);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) return failCopy(wrote < 0 ? errno : ENOSPC);
      done += wrote;
    }
    at += got;
  }
  if (::ftruncate(target, written_) != 0 || calls_.syncFile(target) != 0) return failCopy(errno);
  if (calls_.closeFile(target) != 0) return failCopy(errno);
  Abandon();  // the temporary file has done its work
  return true;
}

bool ReplacingFile::Fail(std::string_view step, int error) {
  return FailWith(std::string(step) + FileErrorReason(error));
}

bool ReplacingFile::FailWith(std::string reason) {
  reason_ = std::move(reason);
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
    written_ += wrote;
  }
  buffer_.clear();
  return true;
}

void ReplacingFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlinkat(folderFd_, temp_.c_str(), 0);
  temp_.clear();
  armed_.reset();
  buffer_.clear();
}

void ReplacingFile::CloseFolder() {
  if (folderFd_ >= 0) ::close(folderFd_);
  folderFd_ = -1;
  exists_ = false;
  inPlace_ = false;
}

}  // namespace korvane
