// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "window/file_operations.h"

namespace korvane::web {

// The files of the page, which has no folders: the program file the learner picked, held
// under its name for the Open Text that reads it, and the files the saves wrote, held for the
// page to hand to the browser as downloads. A file is read by the same rule as a file on the
// disk, and a save writes the bytes every window writes.
class PageFiles final : public FileOperations {
 public:
  // A file saved by a command, under the name it was saved as.
  struct Saved {
    std::string name;
    std::string bytes;
  };

  // Holds `bytes` as the file `name`, for the next read of that name; it replaces any file
  // held before, and a read lets it go.
  void HoldPicked(std::string name, std::string bytes);
  // The files saved since the last call, in the order they were saved.
  std::vector<Saved> TakeSaved();

  // The picked file, if `path` names it, by the Open Text rule; "no such file or folder" for
  // any other name.
  ProgramFileRead ReadProgram(const std::string& path) override;
  // A writer whose file, once committed, is among the saved files. A name with a '/' names a
  // folder, which the page has none of: it fails with "no such folder".
  std::unique_ptr<FileWriter> NewWriter() override;

 private:
  class Writer;

  std::string pickedName_;
  std::string pickedBytes_;
  bool picked_ = false;
  std::vector<Saved> saved_;
};

}  // namespace korvane::web
