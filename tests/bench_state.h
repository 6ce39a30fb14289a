// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "window/headless_window.h"
#include "window/workbench.h"

namespace korvane {

// Everything a press can change, as one text to compare: the log, every Watch cell, the
// blocked editor, the run state, each letter's entry (declared, bytes, carry, shift bit), the
// table's record of written letters, what the Watch rows were written with, and the sticky
// error flag. Two workbenches in the same state give the same text.
inline std::string StateOf(const Workbench& bench, const HeadlessWindow& window) {
  std::string text = "log:\n";
  for (int i = 0; i < window.GetLogLineCount(); ++i) {
    text.append(window.LogLineView(i)).push_back('\n');
  }
  text += "watch:\n";
  for (int row = 0; row < HeadlessWindow::kWatchRows; ++row) {
    text += window.WatchCell(row, 0) + "|" + window.WatchCell(row, 1) + "\n";
  }
  text += "blocked " + std::to_string(window.IsInMemoBlocked()) + " run " +
          std::to_string(bench.run.currentLine) + "/" + std::to_string(bench.run.lineCount) +
          " changed " + std::to_string(bench.variables.changed) + " errorSeen " +
          std::to_string(bench.diagnostics.errorSeen) + " shown " +
          std::to_string(bench.watchShown.written) + "\n";
  for (std::size_t k = 0; k < bench.variables.values.size(); ++k) {
    const QuaternaryNumber& value = bench.variables.values[k];
    text += std::string(1, bench.variables.names[k] == 0 ? '-' : bench.variables.names[k]) +
            std::to_string(bench.variables.declared[k]) + ":";
    for (const std::uint8_t byte : value.bytes) text += std::to_string(byte) + ".";
    text += std::to_string(value.carry) + "." + std::to_string(value.shiftBit) + " row " +
            std::to_string(bench.watchShown.rowLetter[k]) + ":";
    for (const std::uint8_t byte : bench.watchShown.rowBytes[k]) text += std::to_string(byte) + ".";
    text += "\n";
  }
  return text;
}

}  // namespace korvane
