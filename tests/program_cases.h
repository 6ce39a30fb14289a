// SPDX-License-Identifier: MIT
// The whole-program cases of tests/programs, one sectioned NAME.case each, as the tests read
// them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tests/test_support.h"

namespace korvane {

// The whole-program cases, one NAME.case each.
inline const std::filesystem::path kProgramCases =
    std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/programs";

// The sections of a whole-program case file by name. Each section is begun by a line
// "#=== PART" and made of the lines up to the next one, each with its line break; one begun by
// "#=== PART (no final break)" ends without the break of its last line. nullopt when a line
// before the first section belongs to none.
inline std::optional<std::map<std::string, std::string>> CaseSections(std::string_view bytes) {
  constexpr std::string_view kMark = "#=== ";
  constexpr std::string_view kNoFinalBreak = " (no final break)";
  std::map<std::string, std::string> sections;
  std::string* current = nullptr;
  bool dropBreak = false;
  const auto finish = [&] {
    if (current != nullptr && dropBreak && !current->empty()) current->pop_back();
  };
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size() - 1) + 1;
    const std::string_view line = bytes.substr(start, end - start);
    if (line.starts_with(kMark)) {
      finish();
      std::string_view name = line.substr(kMark.size());
      if (name.ends_with('\n')) name.remove_suffix(1);
      dropBreak = name.ends_with(kNoFinalBreak);
      if (dropBreak) name.remove_suffix(kNoFinalBreak.size());
      current = &sections[std::string(name)];
    } else if (current == nullptr) {
      return std::nullopt;
    } else {
      current->append(line);
    }
    start = end;
  }
  finish();
  return sections;
}

// The program of case `name` written to a file of its own, for a test that names a program
// file; its path. "" when the case has no program.
inline std::string CaseProgramPath(const std::string& name) {
  static const TemporaryFolder folder;
  const auto sections = CaseSections(ReadBytes(kProgramCases / (name + ".case")));
  if (!sections || !sections->contains("program")) return {};
  return folder.Write(name + ".kvn", sections->at("program"));
}

}  // namespace korvane
