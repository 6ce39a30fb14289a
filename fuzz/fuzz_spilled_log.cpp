// SPDX-License-Identifier: MIT
// Drives a log that moves to its temporary file with arbitrary appends, cuts (as Step Back
// cuts it), reads and clears, beside a list of the lines it should hold. Input: one command
// per byte, with the byte after it as its argument:
//   0 append a line of ARG * 64 bytes     1 append lines until the log has left memory
//   2 cut to ARG/255 of the lines         3 read the line at ARG/255 of the log
//   4 read every line in order            5 clear
//   6 append ARG short lines
// Properties, after every command: the count is the list's; every line read is the list's
// line there, whatever the file held at that place before; nothing has failed. Every line
// differs from every other, so an old line read back in place of a new one is seen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "window/spilling_log.h"

namespace {

// Bytes appended by command 1 in each line, about as long as a long log line.
constexpr std::size_t kFillerLine = 4000;

void Require(bool holds) {
  if (!holds) std::abort();
}

// The next line: its number, then `length` bytes that follow from it, at least the number.
std::string NextLine(std::size_t& made, std::size_t length) {
  std::string line = std::to_string(made++) + ":";
  for (std::size_t i = 0; line.size() < length; ++i) {
    line.push_back(static_cast<char>('a' + (made + i) % 26));
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvane::SpillingLog log;
  std::vector<std::string> lines;
  std::size_t bytes = 0;  // of the lines appended since the log was last cleared
  std::size_t made = 0;
  const auto append = [&](std::string line) {
    log.Append(line);
    bytes += line.size();
    lines.push_back(std::move(line));
  };
  const auto at = [&](std::uint8_t share) {
    return lines.empty() ? 0 : static_cast<int>((lines.size() - 1) * share / 255);
  };
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    const std::uint8_t argument = data[i + 1];
    switch (data[i] % 7) {
      case 0:
        append(NextLine(made, std::size_t{argument} * 64));
        break;
      case 1:
        while (bytes <= korvane::SpillingLog::kMemoryLimit) append(NextLine(made, kFillerLine));
        break;
      case 2: {
        const auto keep = static_cast<int>(lines.size() * argument / 255);
        log.Truncate(keep);
        lines.resize(static_cast<std::size_t>(keep));
        break;
      }
      case 3:
        if (!lines.empty()) {
          const int index = at(argument);
          Require(log.Line(index) == lines[static_cast<std::size_t>(index)]);
        }
        break;
      case 4: {
        std::size_t next = 0;
        log.ForEach([&](std::string_view line) {
          Require(next < lines.size() && line == lines[next]);
          ++next;
        });
        Require(next == lines.size());
        break;
      }
      case 5:
        log.Clear();
        lines.clear();
        bytes = 0;
        break;
      default:
        for (int n = 0; n < argument; ++n) append(NextLine(made, 8));
        break;
    }
    Require(log.Count() == static_cast<int>(lines.size()));
    Require(log.WrittenError() == 0);
  }
  Require(log.Line(static_cast<int>(lines.size())).empty());
  return 0;
}
