#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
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
  std::function<int(const char* from, const char* to)> rename;
  std::function<int(const std::string& folder)> syncFolder;  // opens the folder and syncs it
};

// The operating system's calls.
FileCalls SystemFileCalls();

// Writes a file so that the file already at its path is never damaged: the bytes go to a new
// temporary file in the same folder, which replaces the target (by a rename) only once every
// byte has been written and synced to the disk. Any failure removes the temporary file and
// leaves the target as it was. A file being replaced keeps its permissions; a symbolic link is
// followed, so the file it names is replaced and the link stays.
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
  // and syncs the folder. kFailed, with Reason(), when any of it but the folder sync fails.
  Outcome Commit() override;

  // Why the latest step failed, as a user reads it ("write failed: no space left on the disk").
  const std::string& Reason() const override { return reason_; }

 private:
  bool Fail(std::string_view step, int error);
  bool FlushBuffer();
  void Abandon();

  FileCalls calls_;
  std::string target_;
  std::string folder_;
  std::string temp_;
  std::string buffer_;
  std::string reason_;
  int fd_ = -1;
  bool failed_ = false;
};

}  // namespace korvane
