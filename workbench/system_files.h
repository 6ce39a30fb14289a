// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "window/file_operations.h"
#include "workbench/replacing_file.h"

namespace korvane {

// The files of the disk: program files read by the Open Text rule, files written through a
// ReplacingFile with `calls` (the system's own, or a test's failing ones).
class SystemFiles final : public FileOperations {
 public:
  explicit SystemFiles(FileCalls calls = SystemFileCalls()) : calls_(std::move(calls)) {}

  ProgramFileRead ReadProgram(const std::string& path) override;
  std::unique_ptr<FileWriter> NewWriter() override;

 private:
  FileCalls calls_;
};

}  // namespace korvane
