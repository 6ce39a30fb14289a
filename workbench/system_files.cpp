// SPDX-License-Identifier: MIT
#include "workbench/system_files.h"

#include "language/limits.h"
#include "workbench/program_file.h"

namespace korvane {

ProgramFileRead SystemFiles::ReadProgram(const std::string& path) {
  return ReadProgramFile(path, kMaxProgramLines, FileKinds::kRegularOnly);
}

std::unique_ptr<FileWriter> SystemFiles::NewWriter() {
  // Passes a copy of calls_, so this object keeps its own and every further writer starts from the
  // same set.
  return std::make_unique<ReplacingFile>(calls_);
}

}  // namespace korvane
