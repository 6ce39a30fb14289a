// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as a cases file, from standard input as `grade --cases -` reads it.
// Properties: a file that is read gives at least one case, every case has a name of its own,
// each variable once and a letter from a to z, and every value is one a Watch cell can show
// (the sign byte 0 or 255); a file that is refused names one of its lines (from 1, at most
// its line count, 1 for an empty file) in the form "-:LINE: ...", with no control byte in it. Built
// as fuzz_cases_long, it reads files of up to 64 MiB made of a piece repeated (fuzz/long_input.h):
// a million cases, a line past the limit, or megabytes of blank lines, each read in time and memory
// that the run's -timeout and -rss_limit_mb hold.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/long_input.h"
#include "grading/cases_file.h"

namespace {

// The name a file read from standard input has in messages.
constexpr std::string_view kName = "-";
// The longest cases file the long-input mode makes.
constexpr std::size_t kMaxBytes = 64 * 1024 * 1024;

// The number of lines of `bytes` as a cases file is read: pieces ended by LF, the last one
// counted when it is not empty.
std::size_t LineCount(std::string_view bytes) {
  const auto ends = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  return ends + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
}

// Stops the run as a finding when a property does not hold.
void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = korvane::fuzz::Expanded(
      std::string_view(reinterpret_cast<const char*>(data), size), kMaxBytes);
  const std::size_t lineCount = LineCount(bytes);
  std::istringstream in(bytes);
  const korvane::CasesFileRead read = korvane::ReadCasesFile(std::string(kName), in);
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
  Require(std::none_of(error.begin(), error.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F;
  }));
  const char* start = error.data() + kName.size() + 1;
  int line = 0;
  const auto [end, failure] = std::from_chars(start, error.data() + error.size(), line);
  Require(failure == std::errc() && std::string_view(end, 2) == ": ");
  Require(line >= 1 && static_cast<std::size_t>(line) <= std::max<std::size_t>(1, lineCount));
  return 0;
}
