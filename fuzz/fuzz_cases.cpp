// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as a cases file. Properties: a file that is read gives at least one
// case, every case has a name of its own, each variable once and a letter from a to z, and
// every value is one a Watch cell can show (the sign byte 0 or 255); a file that is refused
// names one of its lines (from 1, at most its line count, 1 for an empty file) in the form
// "FILE:LINE: ...".
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "grading/cases_file.h"

namespace {

constexpr std::string_view kName = "cases.txt";

// The lines of `bytes` as a cases file is read: cut at LF, a CR before it dropped.
std::vector<std::string> LinesOf(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string line(bytes.substr(0, end));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// Stops the run as a finding when a property does not hold.
void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = LinesOf(bytes);
  const korvane::CasesFileRead read = korvane::ParseCasesLines(lines, std::string(kName));
  if (read.ok) {
    Require(!read.cases.empty());
    std::set<std::string> names;
    for (const korvane::GradeCase& one : read.cases) {
      Require(!one.name.empty() && names.insert(one.name).second);
      std::set<char> letters;
      for (const korvane::ExpectedValue& value : one.values) {
        Require(value.letter >= 'a' && value.letter <= 'z' && letters.insert(value.letter).second);
        Require(value.bytes[0] == 0 || value.bytes[0] == 255);
      }
    }
    return 0;
  }
  const std::string& error = read.error;
  Require(error.starts_with(std::string(kName) + ":"));
  const char* start = error.data() + kName.size() + 1;
  int line = 0;
  const auto [end, failure] = std::from_chars(start, error.data() + error.size(), line);
  Require(failure == std::errc() && std::string_view(end, 2) == ": ");
  Require(line >= 1 && line <= std::max<int>(1, static_cast<int>(lines.size())));
  return 0;
}
