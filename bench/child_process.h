// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace korvane::bench {

// What one child process cost: its wall time and its peak resident memory.
struct ChildCost {
  double seconds = 0;
  long peakKiB = 0;
  int status = -1;
};

// Runs `args` (args[0] a path or a name looked up in PATH) with standard input from `input`
// and standard output and error to /dev/null; status -1 when it could not be started or did
// not exit. The peak memory is the largest of the child and the children it waited for; a
// child started so counts this process's peak as its own, so a benchmark holds no large text
// while it starts one.
ChildCost RunChild(const std::vector<std::string>& args, const char* input = "/dev/null");

// The median of `values`; 0 for none.
double Median(std::vector<double> values);

}  // namespace korvane::bench
