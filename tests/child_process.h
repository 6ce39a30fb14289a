// SPDX-License-Identifier: MIT
// korvane-cli as a child process: started with its limits and signal dispositions, waited
// for, and what it wrote read back.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace korvane {

// The korvane-cli the tests start: $KORVANE_CLI_UNDER_TEST when it is set (to see a test
// fail against another build), else the one built beside them.
inline const char* CliUnderTest() {
  const char* other = std::getenv("KORVANE_CLI_UNDER_TEST");
  return other != nullptr && *other != '\0' ? other : KORVANE_CLI_PATH;
}

// How a child process ended, what it wrote, and its peak memory.
struct ChildOutcome {
  int status = -1;  // the exit status, -1 when a signal ended it
  int signal = 0;   // the signal that ended it, 0 when it exited
  std::string out;
  std::string err;
  long peakKib = 0;  // with Launch::peakReport only
};

// What a child process is given. Standard input is /dev/null unless `inFd` is set; standard
// output goes to a file read back afterwards unless `outFd` is set (-2: closed).
struct Launch {
  explicit Launch(std::vector<std::string> arguments) : args(std::move(arguments)) {}

  std::vector<std::string> args;
  int inFd = -1;
  int outFd = -1;
  std::function<void()> inChild;  // limits and signal dispositions, set just before exec
  std::string peakReport;         // where to write the peak memory; "" to measure nothing
};

// Starts korvane-cli with `launch`; standard output and error go to `outPath` and `errPath`.
inline pid_t Start(const Launch& launch, const std::string& outPath, const std::string& errPath) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const int in = launch.inFd >= 0 ? launch.inFd : ::open("/dev/null", O_RDONLY);
  const int out = launch.outFd >= 0 ? launch.outFd
                                    : ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(in, STDIN_FILENO);
  if (launch.outFd == -2) {
    ::close(STDOUT_FILENO);
  } else {
    ::dup2(out, STDOUT_FILENO);
  }
  ::dup2(err, STDERR_FILENO);
  if (launch.inChild) launch.inChild();
  std::vector<char*> argv;
  if (!launch.peakReport.empty()) {
    argv.push_back(const_cast<char*>(KORVANE_PEAK_MEMORY_PATH));
    argv.push_back(const_cast<char*>(launch.peakReport.c_str()));
  }
  argv.push_back(const_cast<char*>(CliUnderTest()));
  for (const std::string& arg : launch.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

// Waits for `child` and reads back what it wrote.
inline ChildOutcome Finish(pid_t child, const std::string& outPath, const std::string& errPath) {
  ChildOutcome outcome;
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  outcome.out = ReadBytes(outPath);
  outcome.err = ReadBytes(errPath);
  return outcome;
}

}  // namespace korvane
