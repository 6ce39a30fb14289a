// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "window/file_operations.h"

namespace korvane {

// The files of a workbench that opens and saves none (a quiet check, a graded run): reading
// gives a failed read, and there is no writer.
class NoFiles final : public FileOperations {
 public:
  ProgramFileRead ReadProgram(const std::string&) override { return {}; }
  std::unique_ptr<FileWriter> NewWriter() override { return nullptr; }
};

}  // namespace korvane
