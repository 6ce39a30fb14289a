#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "workbench/save_guard.h"

int main(int argc, char** argv) {
  korvane::GuardSavesAgainstSignals();
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  return korvane::cli::RunCli(args, std::cin, std::cout, std::cerr);
}
