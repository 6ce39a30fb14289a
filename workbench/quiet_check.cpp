// SPDX-License-Identifier: MIT
#include "workbench/quiet_check.h"

#include <string>

#include "window/headless_window.h"
#include "window/workbench.h"
#include "workbench/commands.h"
#include "workbench/no_files.h"

namespace korvane {

std::vector<ErrorLineWritten> CheckWithoutLog(const WindowOperations& window) {
  // The check runs on a copy of the text in a window of its own, whose log nobody sees.
  std::string text;
  std::string buffer;
  const int lines = window.GetProgramLineCount();
  for (int i = 0; i < lines; ++i) {
    if (i > 0) text.push_back('\n');
    text.append(window.GetProgramLineView(i, buffer));
  }
  HeadlessWindow quiet;
  quiet.SetProgramText(text);
  NoFiles files;
  Workbench bench(quiet, files);
  return RunCommand(bench, CommandId::kSyntaxCheck).errors;
}

}  // namespace korvane
