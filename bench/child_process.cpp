// SPDX-License-Identifier: MIT
#include "bench/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>

// Spawns a command with redirected streams, waits for it and fills a ChildCost from the clock and
// the kernel's usage record; benchmarks repeat this and reduce the times with Median.
extern char** environ;

namespace korvane::bench {

ChildCost RunChild(const std::vector<std::string>& args, const char* input) {
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // The pointers borrow from args, which outlives the spawn.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  ChildCost cost;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this child alone, where getrusage with RUSAGE_CHILDREN would keep
    // the largest peak of earlier rounds.
    if (wait4(pid, &status, 0, &usage) == pid) {
      cost.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      cost.peakKiB = usage.ru_maxrss;
    }
  }
  cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return cost;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // An even count takes the upper middle: 1, 2, 3, 4 gives index 2, so 3.
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace korvane::bench
