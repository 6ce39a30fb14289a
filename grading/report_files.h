// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// A file a command reads, named as its messages name it ("the submission sub.kvn").
struct InputFile {
  std::string path;
  std::string role;  // "the submission", "the cases file", "the reference"
};

// The first of `inputs` that is the same file as the report target `target` (the same device
// and inode, so also through a link or another name); nullopt when there is none, when the
// target does not exist yet, or for an input that is standard input ("-") or cannot be found.
std::optional<InputFile> InputAtTarget(const std::string& target,
                                       const std::vector<InputFile>& inputs);

// Whether `a` and `b` name one existing file.
bool SameFile(const std::string& a, const std::string& b);

// Removes from the folder where the report `target` is written the temporary files that a
// save which ended without cleaning up left: names ".kvPID-N.tmp" of a process PID that is no
// longer running, regular files of this user. Those of a running process are kept. Returns
// how many it removed; a folder that cannot be read removes nothing.
int RemoveStaleTemporaries(const std::string& target);

}  // namespace korvane
