// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace korvane {

// The outcome of reading a program file.
struct ProgramFileRead {
  bool ok = false;
  std::string text;    // the editor text when ok
  int lineCount = 0;   // editor lines of `text` when ok
  std::string reason;  // why not, when not ok, as a user reads it ("no such file or folder")
};

// Writes one file so that the file already at its path is never damaged: nothing replaces it
// before Commit, and a failure anywhere leaves it as it was.
class FileWriter {
 public:
  enum class Outcome {
    kReplaced,                 // the target holds the new bytes, and its folder is synced
    kReplacedFolderNotSynced,  // the target holds the new bytes; the folder sync failed
    kFailed,                   // nothing changed on disk; Reason() says why
  };

  virtual ~FileWriter() = default;

  // Gets ready to replace the file at `path`. False, with Reason(), when that cannot be done.
  virtual bool Open(const std::string& path) = 0;

  // Adds `bytes` to the file. False, with Reason(), once any write has failed.
  virtual bool Write(std::string_view bytes) = 0;

  // Puts the written bytes in place of the target. kFailed, with Reason(), when they are not.
  virtual Outcome Commit() = 0;

  // Why the latest step failed, as a user reads it ("write failed: no space left on the disk").
  virtual const std::string& Reason() const = 0;
};

// The only way the commands reach files, as WindowOperations is the only way they reach the
// window: the disk in the window and the command line, memory in a test.
class FileOperations {
 public:
  virtual ~FileOperations() = default;

  // Reads the program file at `path` as Open Text takes it: a regular file only, at most as
  // many editor lines as a program may have. Not ok, with a reason, otherwise.
  virtual ProgramFileRead ReadProgram(const std::string& path) = 0;

  // A new writer for one file.
  virtual std::unique_ptr<FileWriter> NewWriter() = 0;
};

}  // namespace korvane
