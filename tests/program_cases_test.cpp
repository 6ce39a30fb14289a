// SPDX-License-Identifier: MIT
// Runs every program case in tests/programs, each given as files beside each other or as one
// sectioned file. As files: NAME.kvn is the program, NAME.out the exact standard output
// expected of korvane-cli, NAME.err its exact standard error (empty when absent), NAME.args
// the command line ("{}" stands for the program's path; "check {}" when absent), NAME.stdin
// what standard input holds (empty when absent) and NAME.status the exit status (0 when
// absent). As one file, NAME.case holds the same parts in sections, each begun by a line
// "#=== PART" (program, args, stdin, out, err, status) and made of the lines up to the next
// one, each with its line break; a program that must end without one keeps its own NAME.kvn.
// "{dir}" in the command line stands for a fresh empty folder of the case's own, removed
// afterwards, for the files a case writes. The program's path is written "{}" in the expected
// output as well, and the folder's "{dir}".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "tests/test_support.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = fs::path(KORVANE_SOURCE_DIR) / "tests/programs";
constexpr std::string_view kSectionMark = "#=== ";

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The case names: the stems of the programs and of the sectioned files.
std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kCases)) {
    const fs::path& path = entry.path();
    if (path.extension() == ".kvn" || path.extension() == ".case") {
      names.push_back(path.stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// `text` with every `from` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The sections of a sectioned file by name; nullopt when a line before the first section
// belongs to none.
std::optional<std::map<std::string, std::string>> Sections(const std::string& bytes) {
  std::map<std::string, std::string> sections;
  std::string* current = nullptr;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size() - 1) + 1;
    const std::string_view line = std::string_view(bytes).substr(start, end - start);
    if (line.starts_with(kSectionMark)) {
      std::string name(line.substr(kSectionMark.size()));
      if (!name.empty() && name.back() == '\n') name.pop_back();
      current = &sections[name];
    } else if (current == nullptr) {
      return std::nullopt;
    } else {
      current->append(line);
    }
    start = end;
  }
  return sections;
}

// The parts of one case, from its files or its sections.
struct CaseParts {
  std::optional<std::string> program;  // none: the program is NAME.kvn
  std::string args = "check {}";
  std::string stdinText;
  std::string out;
  std::string err;
  int status = 0;
};

CaseParts ReadCase(const std::string& name) {
  CaseParts parts;
  const fs::path base = kCases / name;
  const auto part = [&base](const char* extension) -> std::optional<std::string> {
    const fs::path path = fs::path(base).replace_extension(extension);
    if (!fs::exists(path)) return std::nullopt;
    return ReadBytes(path);
  };
  std::map<std::string, std::string> sections;
  if (const std::optional<std::string> sectioned = part(".case")) {
    EXPECT_FALSE(part(".kvn") && sectioned->find("#=== program\n") != std::string::npos)
        << name << ": a program both in NAME.kvn and in NAME.case";
    const auto read = Sections(*sectioned);
    EXPECT_TRUE(read) << name << ".case: a line before its first section";
    if (read) sections = *read;
    for (const auto& [section, text] : sections) {
      const bool known = section == "program" || section == "args" || section == "stdin" ||
                         section == "out" || section == "err" || section == "status";
      EXPECT_TRUE(known) << name << ".case: unknown section " << section;
    }
  }
  const auto take = [&](const char* section, const char* extension) -> std::optional<std::string> {
    if (const auto found = sections.find(section); found != sections.end()) return found->second;
    return part(extension);
  };
  if (const auto found = sections.find("program"); found != sections.end()) {
    parts.program = found->second;
  }
  if (const auto args = take("args", ".args")) parts.args = *args;
  if (const auto stdinText = take("stdin", ".stdin")) parts.stdinText = *stdinText;
  const std::optional<std::string> out = take("out", ".out");
  EXPECT_TRUE(out) << name << ": no expected output";
  parts.out = out.value_or("");
  parts.err = take("err", ".err").value_or("");
  if (const auto status = take("status", ".status")) parts.status = std::stoi(*status);
  return parts;
}

class ProgramCase : public ::testing::TestWithParam<std::string> {};

TEST_P(ProgramCase, GivesTheExpectedOutput) {
  const CaseParts parts = ReadCase(GetParam());
  const TemporaryFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string dir = folder.path().string();
  const std::string program = parts.program ? folder.Write(GetParam() + ".kvn", *parts.program)
                                            : (kCases / (GetParam() + ".kvn")).string();
  std::vector<std::string> args = Words(parts.args);
  for (std::string& arg : args) {
    arg = ReplaceAll(arg, "{dir}", dir);
    if (const auto at = arg.find("{}"); at != std::string::npos) arg.replace(at, 2, program);
  }
  std::istringstream in(parts.stdinText);
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::RunCli(args, in, out, err);

  // The program's path stands as "{}" in the expected output too, the case's folder as "{dir}".
  const auto shown = [&](const std::string& text) {
    return ReplaceAll(ReplaceAll(text, program, "{}"), dir, "{dir}");
  };
  EXPECT_EQ(shown(out.str()), parts.out);
  EXPECT_EQ(shown(err.str()), parts.err);
  EXPECT_EQ(status, parts.status) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramCase, ::testing::ValuesIn(CaseNames()),
                         [](const auto& param) {
                           std::string name = param.param;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

}  // namespace
}  // namespace korvane
