// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "window/file_operations.h"

namespace korvane {

// The system calls through which a ReplacingFile writes, syncs and renames, so that a test can
// make any one of them fail. Each returns what its system call returns and sets errno so.
struct FileCalls {
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
  std::function<int(int fd)> syncFile;
  std::function<int(int fd)> closeFile;
  // Renames `from` to `to`, both names in the folder open as `folderFd`.
  std::function<int(int folderFd, const char* from, const char* to)> rename;
  std::function<int(int folderFd)> syncFolder;  // opens the folder for reading and syncs it
};

// The operating system's calls.
FileCalls SystemFileCalls();

class ArmedTemporaryFile;

// Writes a file so that the file already at its path is never damaged: the bytes go to a new
// temporary file with a short name in the same folder, which replaces the target (by a rename)
// only once every byte has been written and synced to the disk. Any failure removes the
// temporary file and leaves the target as it was, and so does SIGINT, SIGTERM or SIGHUP once
// GuardSavesAgainstSignals() has been called. A file being replaced keeps its permissions, and
// its owner and group where the process may set them. A target with several hard links is
// instead written in place, after the complete new bytes are safe in the temporary file, so
// that every link sees them, under an exclusive advisory lock (flock) on the target, so that
// two saves of it never interleave; a reader that takes no lock may see a mix of old and new
// bytes meanwhile. A symbolic link is followed to the file it names, which is
// replaced (or created, for a link to a file not there yet); the link stays a link. A target
// in /proc, /sys or /dev, or anything but a regular file, is refused.
class ReplacingFile final : public FileWriter {
 public:
  explicit ReplacingFile(FileCalls calls = SystemFileCalls());
  ~ReplacingFile() override;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates the temporary file for the target `path`. False, with Reason(), when the target is
  // a folder or another non-file, is not writable, or the temporary file cannot be created.
  bool Open(const std::string& path) override;

  // Adds `bytes` to the file. False, with Reason(), once any write has failed; the temporary
  // file is then removed and later calls do nothing.
  bool Write(std::string_view bytes) override;

  // Writes what is buffered, syncs and closes the temporary file, renames it over the target
  // (or copies it into a target of several links) and syncs the folder. kFailed, with
  // Reason(), when any of it but the folder sync fails. Only a failure while copying into a
  // target of several links leaves the target changed: the temporary file then keeps the whole
  // new content, and Reason() names it.
  Outcome Commit() override;

  // Why the latest step failed, as a user reads it ("write failed: no space left on the disk").
  const std::string& Reason() const override { return reason_; }

 private:
  bool Fail(std::string_view step, int error);
  bool FailWith(std::string reason);
  bool ResolveTarget(const std::string& path);
  bool CreateTemporaryFile();
  bool FlushBuffer();
  bool CopyIntoLinkedTarget();
  Outcome FinishInFolder();
  void Abandon();
  void CloseFolder();

  FileCalls calls_;
  int folderFd_ = -1;     // the folder of the target (O_PATH)
  std::string name_;      // the target's name in that folder
  bool exists_ = false;   // whether the target is there now
  bool inPlace_ = false;  // the target has several hard links: it is written in place
  // The target as it was found, when it exists.
  uid_t owner_ = 0;
  gid_t group_ = 0;
  mode_t mode_ = 0;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  std::string temp_;  // the temporary file's name in the folder, while it exists
  std::unique_ptr<ArmedTemporaryFile> armed_;
  std::string buffer_;
  std::string reason_;
  off_t written_ = 0;
  int fd_ = -1;
  bool failed_ = false;
};

}  // namespace korvane
